// Temporary entry until the application shell lands.
int WinMain() { return 0; }
