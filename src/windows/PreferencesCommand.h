#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "NumberPreferences.h"

namespace paylode {

class frmDebReduction;

// Edit > Preferences... of the main window: the dialog, and the choice saved and shown at once.
class PreferencesCommand : public QObject {
    Q_OBJECT
public:
    // What the dialog answers: the new choice, or nothing when it is cancelled. Tests answer it.
    using Ask = std::function<std::optional<NumberPreferences>(QWidget* parent, const NumberPreferences&)>;

    static PreferencesCommand& Attach(frmDebReduction& window, Ask ask = {});

    // Shows the dialog; a choice made is saved, applied, and every open window shows it.
    void ShowPreferences();

private:
    PreferencesCommand(frmDebReduction& window, Ask ask);

    frmDebReduction& window_;
    Ask ask_;
};

}  // namespace paylode
