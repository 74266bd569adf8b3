#include "window_registry.h"

#include "app/window_shell.h"
#include "ui/dialogs/form2.h"
#include "ui/dialogs/form3.h"
#include "ui/dialogs/form4.h"
#include "ui/dialogs/form5.h"
#include "ui/dialogs/form6.h"
#include "ui/dialogs/form7.h"
#include "ui/main/form1.h"

namespace {

template <typename Window> WindowShell::WindowFactory factoryOf()
{
    return [](WindowShell& shell, QWidget* parent) { return new Window(shell, parent); };
}

// A confirmed number becomes the custom multiplier and the caption of the custom option; it
// is applied only when that option is chosen.
void storeCustomMultiplier(WindowShell& shell, chem::FixedPoint value, const QString& typed)
{
    shell.state().customMultiplier = value;
    if (auto* main = qobject_cast<Form1*>(shell.window(WindowId::Form1)))
        main->setCustomMultiplierCaption(QStringLiteral("×") + typed);
}

} // namespace

void registerWindows(WindowShell& shell)
{
    shell.registerWindow(WindowId::Form1, factoryOf<Form1>());
    shell.registerWindow(WindowId::Form2, factoryOf<Form2>());
    shell.registerWindow(WindowId::Form3, factoryOf<Form3>());
    shell.registerWindow(WindowId::Form4, factoryOf<Form4>());
    shell.registerWindow(WindowId::Form5, factoryOf<Form5>());
    shell.registerWindow(WindowId::Form6, factoryOf<Form6>());
    shell.registerWindow(WindowId::Form7, [](WindowShell& shell, QWidget* parent) {
        return new Form7(shell, parent, [&shell](chem::FixedPoint value, const QString& typed) {
            storeCustomMultiplier(shell, value, typed);
        });
    });
}
