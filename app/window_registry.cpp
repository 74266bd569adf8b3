#include "window_registry.h"

#include "app/window_shell.h"
#include "ui/main/form1.h"

void registerWindows(WindowShell& shell)
{
    shell.registerWindow(WindowId::Form1,
                         [](WindowShell& s, QWidget* parent) { return new Form1(s, parent); });
}
