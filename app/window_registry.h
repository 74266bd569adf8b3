#pragma once

class WindowShell;

// Tells the shell how to build each of the seven windows.
void registerWindows(WindowShell& shell);
