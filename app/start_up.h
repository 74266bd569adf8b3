#pragma once

class WindowShell;

// Everything start-up does before the event loop, wherever the real program starts (main(),
// tests, tools, benchmarks): font substitutes, the program's identity, the seven windows
// registered and the main window shown.
void startProgram(WindowShell& shell);
