/*
 * Fills a combo box with every locale Qt knows, sorted by an English caption, and puts the
 * system's choice first, then preselects the locale and currency sign it is given. It keeps a
 * sample line of an amount and a rate up to date as either widget changes. Chosen() reads the pair
 * back from the widgets, with an empty locale name standing for the system's.
 */
#include "frmPreferences.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QVBoxLayout>

#include "AccessibleNames.h"
#include "platform/qt/QtNumberLocale.h"

namespace paylode {

namespace {

// Every locale Qt knows, by its language and country ("German (Germany) – de_DE"), sorted.
QMap<QString, QString> KnownLocales() {
    // Keyed by caption, so the map's key order gives the combo box its alphabetical order; a
    // repeated caption keeps the locale inserted last.
    QMap<QString, QString> byCaption;
    for (const QLocale& locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        // The C locale is left out, so looking up its name later finds no item.
        if (locale.language() == QLocale::C) {
            continue;
        }
        // Qt's English names of the language and country: letters every font has, where the
        // native names of every script would need a font for each.
        const QString caption = QStringLiteral("%1 (%2) \u2013 %3")
                                    .arg(QLocale::languageToString(locale.language()),
                                         QLocale::territoryToString(locale.territory()), locale.name());
        byCaption.insert(caption, locale.name());
    }
    return byCaption;
}

}  // namespace

frmPreferences::frmPreferences(const NumberPreferences& current, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPreferences"));
    setWindowTitle(tr("Preferences"));

    cboLocale_ = new QComboBox(this);
    cboLocale_->setObjectName(QStringLiteral("cboLocale"));
    // The first item carries an empty string as its data: Chosen() hands that back as the system's
    // locale, and ChooseLocale falls back to this item.
    cboLocale_->addItem(tr("The system's (%1)").arg(QLocale::system().name()), QString());
    const QMap<QString, QString> locales = KnownLocales();
    for (auto it = locales.cbegin(); it != locales.cend(); ++it) {
        cboLocale_->addItem(it.key(), it.value());
    }
    txtCurrency_ = new QLineEdit(this);
    txtCurrency_->setObjectName(QStringLiteral("txtCurrency"));
    txtCurrency_->setMaxLength(8);
    txtCurrency_->setWhatsThis(tr("The sign shown with amounts. Leave it empty for the locale's own."));
    lblExample_ = new QLabel(this);
    lblExample_->setObjectName(QStringLiteral("lblExample"));

    auto* form = new QFormLayout;
    auto* localeLabel = new QLabel(tr("&Money and numbers:"), this);
    localeLabel->setBuddy(cboLocale_);
    form->addRow(localeLabel, cboLocale_);
    auto* currencyLabel = new QLabel(tr("&Currency symbol:"), this);
    currencyLabel->setBuddy(txtCurrency_);
    form->addRow(currencyLabel, txtCurrency_);
    form->addRow(tr("Example:"), lblExample_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new QLabel(tr("List files keep their amounts as they always have: a list reads the "
                                    "same in every locale."),
                                 this));
    layout->addWidget(buttons);

    // Both values are set before the signals are connected, so setting them does not redraw the
    // example once per change; the call below draws it once.
    ChooseLocale(current.locale);
    txtCurrency_->setText(current.currency);
    connect(cboLocale_, &QComboBox::currentIndexChanged, this, &frmPreferences::ShowExample);
    connect(txtCurrency_, &QLineEdit::textChanged, this, &frmPreferences::ShowExample);
    ShowExample();
    NameForScreenReaders(this);
}

NumberPreferences frmPreferences::Chosen() const {
    // Spaces around a typed sign are dropped, so a sign of only spaces comes back empty.
    return NumberPreferences{cboLocale_->currentData().toString(), txtCurrency_->text().trimmed()};
}

void frmPreferences::ChooseLocale(const QString& name) {
    // QLocale normalises the name before the search, so a short name such as "de" can find its
    // full entry; a name that finds no item gives index -1, and the system's entry is chosen
    // instead.
    const int index = cboLocale_->findData(name.isEmpty() ? QString() : QLocale(name).name());
    cboLocale_->setCurrentIndex(index < 0 ? 0 : index);
}

void frmPreferences::ShowExample() {
    const NumberLocale numbers = Chosen().Numbers();
    // The placeholder shows the chosen locale's own sign, which the field's help text says is used
    // when the field is left empty.
    txtCurrency_->setPlaceholderText(
        QString::fromStdString(NumberLocaleOf(cboLocale_->currentData().toString().isEmpty()
                                                  ? QLocale::system()
                                                  : QLocale(cboLocale_->currentData().toString()))
                                   .currency));
    // Two fixed samples in one format go through LocalNumbers with the chosen settings, so the
    // label shows how an amount and a rate will look.
    lblExample_->setText(QString::fromStdString(LocalNumbers("$1,234.56", numbers) + "   " +
                                                LocalNumbers("19.9900 %", numbers)));
}

}  // namespace paylode
