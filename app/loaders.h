// Loaders for the inverted picture files and for sound files.
#pragma once

int LoadEncodedGraph(const char* path);
int LoadEncodedGraphWithMask(const char* path, const char* maskPath);
int LoadEncodedDivGraphWithMask(const char* path, const char* maskPath, int count, int columns,
                                int rows, int cellWidth, int cellHeight, int* handles);
int LoadEncodedDivGraph(const char* path, int count, int columns, int rows, int cellWidth,
                        int cellHeight, int* handles);
int LoadSoundFile(const char* path);
