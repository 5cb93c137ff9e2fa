#pragma once
// Driving the whole main window in tests: a window with its own settings folder, packages
// written to a temporary folder, the file dialogs and the desktop's handler answered by the
// test, and the questions answered as a user would, with keys and clicks on the real boxes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <memory>

#include "DialogTestSupport.h"
#include "core/packagefile/PackageFile.h"
#include "gui/widgets/ImageControl.h"
#include "gui/window/MainWindow.h"
#include "skin/SkinResources.h"

// Calls `hidden` when the watched window hides: the message box is one window shown again and
// again, and each showing is a question of its own.
// A file name as the editor turns it into a path: from its UTF-16 text, on every system.
inline std::filesystem::path PathOf(const QString& fileName)
{
    return std::filesystem::path(fileName.toStdU16String());
}

class HideWatcher : public QObject {
public:
    explicit HideWatcher(std::function<void()> hidden) : hidden_(std::move(hidden)) { }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            hidden_();
        return false;
    }

private:
    std::function<void()> hidden_;
};

// Answers the modal windows that open from now on, one after another, each with the next
// entry of `steps` (see SendSteps). Records what each window was: a message box by its text,
// any other window by its object name. A window beyond the steps is closed and fails the test.
class ModalAnswers {
public:
    explicit ModalAnswers(QStringList steps) : steps_(std::move(steps))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        timer_.start(5);
    }
    ~ModalAnswers() { EXPECT_EQ(next_, steps_.size()) << "not every expected window opened: " << seen.join(" | ").toStdString(); }

    // What the windows showed, in order: "TFWarning: <text>" or the object name.
    QStringList seen;
    // The icon of each message box shown, by its picture's name: "ikoinfo", "ikoblad", ...
    QStringList icons;

private:
    void Tick()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (current_ && current_->isVisible() && modal == current_) {
            // Still open after its answer: a wrong step. Close it after a while, as the window
            // manager would, so that the test fails instead of hanging.
            if (++ticksOpen_ > 400) {
                ADD_FAILURE() << "window " << current_->objectName().toStdString() << " stayed open";
                current_->close();
            }
            return;
        }
        current_ = nullptr;
        ticksOpen_ = 0;
        if (!modal || !modal->isVisible())
            return;
        QString what = modal->objectName();
        if (auto* text = modal->findChild<QLabel*>("LTekstWarning"))
            what += ": " + text->text();
        seen << what;
        if (auto* icon = modal->findChild<ImageControl*>("ImIkona"))
            for (const char16_t* name : {u"ikoinfo", u"ikopytanie", u"ikouwaga", u"ikoblad"})
                if (icon->Picture() == ReadResourceImage(name))
                    icons << QString::fromUtf16(name);
        current_ = modal;
        modal->installEventFilter(&hideWatcher_);
        if (next_ >= steps_.size()) {
            ADD_FAILURE() << "unexpected window " << what.toStdString();
            modal->close();
            return;
        }
        SendSteps(*modal, steps_[next_++]);
    }

    QStringList steps_;
    qsizetype next_ = 0;
    QWidget* current_ = nullptr;
    int ticksOpen_ = 0;
    HideWatcher hideWatcher_{[this] {
        if (current_)
            current_->removeEventFilter(&hideWatcher_);
        current_ = nullptr;
    }};
    QTimer timer_;
};

// A shown main window with a settings folder of its own; file dialogs answer with the paths a
// test queues, and what the desktop would open is recorded.
struct EditorFixture {
    QTemporaryDir folder;
    std::unique_ptr<MainWindow> window;
    // Installed as main() installs it, and removed before the window goes.
    std::unique_ptr<WindowKeyFilter> keys;
    QStringList openAnswers;  // answers of the open dialog, first first; "" cancels
    QStringList saveAnswers;
    QStringList opened;  // URLs handed to the desktop
    QStringList dialogs;  // each file dialog asked for: "<title> | <filter>"

    EditorFixture()
    {
        window = std::make_unique<MainWindow>(std::filesystem::path(folder.filePath("config").toStdString()));
        keys = std::make_unique<WindowKeyFilter>(*QCoreApplication::instance(), *window);
        window->Desktop().chooseFileToOpen = [this](const FileDialogRequest& request) {
            dialogs << request.title + " | " + request.filter;
            return Take(openAnswers);
        };
        window->Desktop().chooseFileToSave = [this](const FileDialogRequest& request) {
            dialogs << request.title + " | " + request.filter;
            return Take(saveAnswers);
        };
        window->Desktop().openUrl = [this](const QUrl& url) {
            opened << url.toString();
            return true;
        };
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    MainWindow& Window() { return *window; }
    AppState& State() { return window->State(); }
    const PackageDocument& Doc() const { return window->Document(); }
    std::string CurrentName() const { return Doc().BoardAt(Doc().CurrentIndex()).name; }

    // A package file of `boards` boards in the fixture's folder, each a valid board of its own.
    QString WritePackage(const QString& name, int boards, const std::string& packageName = "Pakiet")
    {
        Package package{"Autor", packageName, {}};
        for (int i = 0; i < boards; ++i) {
            Board board;
            board.name = "B" + std::to_string(i);
            // One full row of colour (i % 10) + 1 is always a valid board.
            for (int x = 1; x <= 10; ++x)
                board.cells[CellIndex(x, 1 + i % 10)] = static_cast<CellCode>(1 + i % 10);
            package.boards.push_back(board);
        }
        const QString path = folder.filePath(name);
        EXPECT_TRUE(SavePackageFile(path.toStdString(), package).ok);
        return path;
    }

    void Open(const QString& path)
    {
        openAnswers << path;
        window->Commands().Run(CommandId::OpenPackage);
    }

private:
    static QString Take(QStringList& answers)
    {
        if (answers.isEmpty()) {
            ADD_FAILURE() << "a file dialog opened that the test did not expect";
            return {};
        }
        return answers.takeFirst();
    }
};

inline void PressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(&window, key, modifiers);
}
