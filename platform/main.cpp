// The process entry: the game's WinMain does everything and gives the exit
// code (0, or -1 when the kit could not start). There is no command line.
int WinMain();

int main() { return WinMain(); }
