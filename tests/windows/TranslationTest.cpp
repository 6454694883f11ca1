// Paylode in German: every text a window shows comes from the German catalogue, the catalogue is
// complete and keeps each message's figures and shortcut letter, and the debt list keeps the texts
// the list file stores whatever language the window speaks.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QXmlStreamReader>
#include <memory>
#include <ostream>

#include "EveryWindow.h"
#include "engine/DebtListLayout.h"
#include "platform/qt/AmountEdit.h"
#include "support/CaseName.h"
#include "windows/Languages.h"
#include "windows/frmDebReduction.h"

namespace paylode {
namespace {

using test::EveryWindow;
using test::Program;
using test::WindowCase;

const QString kTranslations = QStringLiteral(PAYLODE_TRANSLATIONS_DIR);
const QString kGermanCatalogue = QStringLiteral(PAYLODE_GERMAN_CATALOGUE);

// The debts and list of the test's program, and the few words German writes as English does.
const QSet<QString> kNames = {QStringLiteral("Car Loan"), QStringLiteral("Store Card"),
                              QStringLiteral("Visa"), QStringLiteral("Home")};
const QSet<QString> kSameInGerman = {QStringLiteral("Paylode"), QStringLiteral("Option"),
                                     QStringLiteral("Plan"),    QStringLiteral("Version"),
                                     QStringLiteral("Name"),    QStringLiteral("OK")};

// A locale in the Preferences' choice, named by Qt's own names of its language and country, which
// no catalogue translates: a name, like the debts'.
bool IsLocaleCaption(const QString& text) {
    const qsizetype dash = text.lastIndexOf(QStringLiteral(" \u2013 "));
    if (dash < 0) {
        return false;
    }
    const QLocale locale(text.mid(dash + 3));
    return text == QStringLiteral("%1 (%2) \u2013 %3")
                       .arg(QLocale::languageToString(locale.language()),
                            QLocale::territoryToString(locale.territory()), locale.name());
}

// A text a reader has to understand: it holds a word that is neither a name nor the same in German.
// Figures, amounts, rates and names are the same in every language.
bool NeedsTranslation(QString text) {
    if (IsLocaleCaption(text)) {
        return false;
    }
    for (const QString& name : kNames) {
        text.replace(name, QStringLiteral(" "));
    }
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    for (auto match = word.globalMatch(text); match.hasNext();) {
        if (!kSameInGerman.contains(match.next().captured())) {
            return true;
        }
    }
    return false;
}

// Qt's own parts of a widget (named "qt_..."), such as the menu bar's menu of the menus that do not
// fit: their texts come from Qt's catalogue, and what they hold depends on the room.
bool IsQtsOwn(const QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (widget->objectName().startsWith(QLatin1String("qt_"))) {
            return true;
        }
        if (auto* menu = qobject_cast<const QMenu*>(widget);
            menu != nullptr && menu->parentWidget() != nullptr) {
            for (const QToolButton* button : menu->parentWidget()->findChildren<QToolButton*>()) {
                if (button->menu() == menu && button->objectName().startsWith(QLatin1String("qt_"))) {
                    return true;
                }
            }
        }
    }
    return false;
}

// Every text a user reads in a window, keyed by where it is (the widget's place among the window's
// widgets, built in the same order in every language) and what it is.
QMap<QString, QString> VisibleTexts(QWidget& window) {
    QMap<QString, QString> texts;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (int at = 0; at < widgets.size(); ++at) {
        QWidget* widget = widgets[at];
        if (IsQtsOwn(widget)) {
            continue;
        }
        const QString place =
            QStringLiteral("%1 %2 (%3)")
                .arg(at)
                .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
        const auto add = [&](const QString& what, const QString& text) {
            if (!text.isEmpty()) {
                texts.insert(place + QLatin1Char(' ') + what, text);
            }
        };
        if (widget->isWindow()) {
            add(QStringLiteral("title"), widget->windowTitle());
        }
        add(QStringLiteral("tooltip"), widget->toolTip());
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            add(QStringLiteral("label"), label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            add(QStringLiteral("button"), button->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            add(QStringLiteral("group"), group->title());
        } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            add(QStringLiteral("placeholder"), box->placeholderText());
        } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            for (int item = 0; item < list->count(); ++item) {
                add(QStringLiteral("item %1").arg(item), list->itemText(item));
            }
        } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                add(QStringLiteral("tab %1").arg(tab), tabs->tabText(tab));
            }
        } else if (qobject_cast<QMenu*>(widget) != nullptr || qobject_cast<QMenuBar*>(widget) != nullptr) {
            const QList<QAction*> entries = widget->actions();
            for (int entry = 0; entry < entries.size(); ++entry) {
                add(QStringLiteral("entry %1").arg(entry), entries[entry]->text());
            }
        } else if (auto* chart = qobject_cast<QChartView*>(widget)) {
            const QList<QAbstractSeries*> series = chart->chart()->series();
            for (int line = 0; line < series.size(); ++line) {
                add(QStringLiteral("series %1").arg(line), series[line]->name());
            }
            const QList<QAbstractAxis*> axes = chart->chart()->axes();
            for (int axis = 0; axis < axes.size(); ++axis) {
                add(QStringLiteral("axis %1").arg(axis), axes[axis]->titleText());
            }
        }
        if (auto* table = qobject_cast<QTableView*>(widget); table != nullptr && table->model() != nullptr) {
            const QAbstractItemModel& model = *table->model();
            for (int col = 0; col < model.columnCount(); ++col) {
                // A column without a heading is one the program hides (the debt list's columns
                // past its headings hold what the list file keeps, such as "Monthly").
                const QString heading = model.headerData(col, Qt::Horizontal).toString();
                if (table->isColumnHidden(col) || table->columnWidth(col) == 0 || heading.isEmpty()) {
                    continue;
                }
                add(QStringLiteral("heading %1").arg(col), heading);
                for (int row = 0; row < model.rowCount(); ++row) {
                    if (!table->isRowHidden(row)) {
                        add(QStringLiteral("cell %1,%2").arg(row).arg(col),
                            model.index(row, col).data().toString());
                    }
                }
            }
        }
    }
    return texts;
}

QMap<QString, QString> TextsOf(const WindowCase& window) {
    Program program;
    const std::unique_ptr<QWidget> shown = window.make(program);
    shown->show();
    QApplication::processEvents();
    return VisibleTexts(*shown);
}

class GermanWindowTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(GermanWindowTest, ShowsNoEnglishText) {
    const QMap<QString, QString> english = TextsOf(GetParam());
    QMap<QString, QString> german;
    {
        Languages languages;
        ASSERT_EQ(languages.Install(QLocale(QLocale::German, QLocale::Germany), kTranslations),
                  QStringLiteral("de"));
        german = TextsOf(GetParam());
    }
    QStringList built;
    for (const QString& key : english.keys()) {
        if (!german.contains(key)) {
            built << QStringLiteral("only in English: ") + key + QStringLiteral(" = ") + english.value(key);
        }
    }
    for (const QString& key : german.keys()) {
        if (!english.contains(key)) {
            built << QStringLiteral("only in German: ") + key + QStringLiteral(" = ") + german.value(key);
        }
    }
    ASSERT_TRUE(built.isEmpty()) << built.join(QLatin1Char('\n')).toStdString();
    QStringList untranslated;
    for (auto text = english.cbegin(); text != english.cend(); ++text) {
        if (german.value(text.key()) == text.value() && NeedsTranslation(text.value())) {
            untranslated << text.key() + QStringLiteral(": \"") + text.value() + QLatin1Char('"');
        }
    }
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(QLatin1Char('\n')).toStdString();
    // The catalogue is taken out again with its owner: the next window is English.
    EXPECT_EQ(TextsOf(GetParam()), english);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, GermanWindowTest, ::testing::ValuesIn(EveryWindow()), test::CaseName());

// Each message of a catalogue, with its translation.
struct Message {
    QString context;
    QString source;
    QString translation;
    bool finished = true;
};

QList<Message> ReadCatalogue(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.append(Message{context, {}, {}, true});
        } else if (xml.name() == QLatin1String("source") && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !messages.isEmpty()) {
            messages.last().finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            messages.last().translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// The figures a message puts in ("%1"), in order of their numbers.
QStringList Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QStringList found;
    for (auto match = placeholder.globalMatch(text); match.hasNext();) {
        found << match.next().captured();
    }
    found.sort();
    return found;
}

bool HasShortcutLetter(const QString& text) {
    return QString(text).remove(QStringLiteral("&&")).contains(QLatin1Char('&'));
}

TEST(GermanCatalogueTest, TranslatesEveryMessageWithItsFiguresAndShortcut) {
    const QList<Message> messages = ReadCatalogue(kGermanCatalogue);
    ASSERT_GT(messages.size(), 100);
    for (const Message& message : messages) {
        const std::string where = (message.context + QStringLiteral(": ") + message.source).toStdString();
        EXPECT_TRUE(message.finished && !message.translation.isEmpty()) << where << " is not translated";
        EXPECT_EQ(Placeholders(message.translation), Placeholders(message.source)) << where;
        EXPECT_EQ(HasShortcutLetter(message.translation), HasShortcutLetter(message.source)) << where;
    }
}

struct CompoundingCase {
    friend void PrintTo(const CompoundingCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    bool german;
    int choice;
    const char* shown;   // what the choice reads
    const char* stored;  // what the debt list (and so the list file) keeps
};

class CompoundingChoiceTest : public ::testing::TestWithParam<CompoundingCase> {};

// The compounding the user picks reaches the debt list as the text the list file keeps, and a debt
// chosen from the list picks it again.
TEST_P(CompoundingChoiceTest, StoresTheListFilesText) {
    const CompoundingCase& c = GetParam();
    Languages languages;
    if (c.german) {
        ASSERT_FALSE(languages.Install(QLocale(QLocale::German), kTranslations).isEmpty());
    }
    Program program;
    frmDebReduction window(AppServices{program.dialogs, program.engine});
    window.CreditorBox()->setText(QStringLiteral("Visa"));
    window.Text3()->setText(QStringLiteral("1000"));
    window.PaymentBox()->setText(QStringLiteral("25"));
    window.Text7()->setText(QStringLiteral("14.1"));
    window.comboComp()->setCurrentIndex(c.choice);
    ASSERT_EQ(window.comboComp()->currentText(), QString::fromUtf8(c.shown));
    window.cmdEnter_Click();
    ASSERT_EQ(window.vsDebtList().Rows(), 2);
    EXPECT_EQ(window.vsDebtList().TextMatrix(1, DebtListColumns::Compounding), c.stored);

    window.comboComp()->setCurrentIndex(1 - c.choice);
    window.vsDebtList().SetRow(1);
    window.vsDebtList_DblClick();
    EXPECT_EQ(window.comboComp()->currentIndex(), c.choice);
}

INSTANTIATE_TEST_SUITE_P(Cases, CompoundingChoiceTest,
                         ::testing::Values(CompoundingCase{"EnglishDaily", false, 0, "Daily", "Daily"},
                                           CompoundingCase{"EnglishMonthly", false, 1, "Monthly", "Monthly"},
                                           CompoundingCase{"GermanDaily", true, 0, "Täglich", "Daily"},
                                           CompoundingCase{"GermanMonthly", true, 1, "Monatlich", "Monthly"}),
                         test::CaseName());

}  // namespace
}  // namespace paylode
