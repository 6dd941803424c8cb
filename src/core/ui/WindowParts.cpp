/*
 * Free helpers for windows: a select-all focus filter, size limits with a maximise rule, cut,
 * copy, paste and undo menu items, labels and hint buttons, Esc handling, data-file notices,
 * today's date, CSV export, and storing and restoring a window's placement. For placement,
 * RestoreWindowPlacement reads the stored record and resizes the window, then MoveToStoredPosition
 * works out a position against the primary screen. That position is then shifted by OntoScreen,
 * frame included, onto the work area of some screen. LimitWindowSize attaches a MaximiseRule,
 * which turns the window system's maximised state into a plain geometry that stays within those
 * limits.
 */
#include "core/ui/WindowParts.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include "core/AtomicFile.h"
#include "core/DataFile.h"
#include "core/SettingsStore.h"
#include "core/WindowPlacement.h"
#include "core/ui/DesktopServices.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/QtText.h"

namespace zazeri {
namespace {

// Selects a box's text once the focus has arrived (a click would otherwise place the caret afterwards).
class SelectAllFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    // Only FocusIn on a line edit acts here. Returning false lets the box handle the event as
    // usual.
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            if (auto* box = qobject_cast<QLineEdit*>(object))
                QTimer::singleShot(0, box, &QLineEdit::selectAll);
        return false;
    }
};

// The largest size at the window's left and top edge, moved back inside the work area where it would reach
// past its right or bottom edge. Client geometry; frame is what the window system adds around it.
QRect MaximisedGeometry(const QRect& normal, const QSize& largest, const QRect& area, const QMargins& frame) {
    // Example: area 0,0 1920x1040, frame (8,31,8,8), largest 1000x800, normal left 1200 and top
    // 100. Then inside runs from (8,31) to (1911,1031), left = min(1200, 912) = 912, top stays
    // 100.
    const QRect inside = area.marginsRemoved(frame);
    const QSize size = largest.boundedTo(inside.size());
    const int left = std::min(normal.left(), inside.right() + 1 - size.width());
    const int top = std::min(normal.top(), inside.bottom() + 1 - size.height());
    return QRect(QPoint(left, top), size);
}

// The work area of every screen, the primary one first.
std::vector<ScreenArea> ScreenAreas() {
    std::vector<ScreenArea> areas;
    QList<QScreen*> screens = QGuiApplication::screens();
    // The primary screen is moved to the front, so it is the first area passed to OntoScreen.
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        screens.removeAll(primary);
        screens.prepend(primary);
    }
    for (const QScreen* screen : screens) {
        const QRect available = screen->availableGeometry();
        // The full screen geometry is used when no valid available geometry is reported.
        const QRect area = available.isValid() ? available : screen->geometry();
        areas.push_back({area.left(), area.top(), area.width(), area.height()});
    }
    return areas;
}

// The frame is the difference between the frame geometry and the client geometry, side by side.
QMargins FrameOf(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// Maximising as the window's own command: the window system's maximised state is given up for the largest
// size at the window's place, so that the window keeps its edges and its limits. The window system may
// report the maximised state once more after it was given up; the same place results.
class MaximiseRule : public QObject {
  public:
    explicit MaximiseRule(QWidget* window) : QObject(window), window_(window) {
        setObjectName("MaximiseRule");
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (object != window_) return false;
        const QEvent::Type type = event->type();
        // The place is recorded only in the plain state, so Maximise still has the place the
        // window had before it was maximised.
        if ((type == QEvent::Move || type == QEvent::Resize) && window_->windowState() == Qt::WindowNoState)
            normal_ = window_->geometry();
        // pending_ queues one Maximise per run of state changes. The timer lets the window system
        // finish its own change first.
        if (type == QEvent::WindowStateChange && window_->isMaximized() && !pending_) {
            pending_ = true;
            QTimer::singleShot(0, this, &MaximiseRule::Maximise);
        }
        return false;
    }

  private:
    void Maximise() {
        pending_ = false;
        // If the window was restored in the meantime, nothing is done.
        if (!window_->isMaximized()) return;
        // normalGeometry is the fallback when no Move or Resize was seen in the plain state.
        const QRect normal = normal_.isValid() ? normal_ : window_->normalGeometry();
        // Only the maximised bit is cleared; other state bits stay as they are.
        window_->setWindowState(window_->windowState() & ~Qt::WindowMaximized);
        window_->setGeometry(
            MaximisedGeometry(normal, window_->maximumSize(), WorkArea(window_), FrameOf(window_)));
    }

    QWidget* window_;
    QRect normal_;  // the place while neither maximised nor minimised
    bool pending_ = false;
};

}  // namespace

void SelectAllOnEntry(QLineEdit* box) {
    box->installEventFilter(new SelectAllFilter(box));
}

void LimitWindowSize(QWidget* window, const QSize& minimum, const QSize& maximum) {
    // A named direct child marks a window that already has its rule, so repeated calls share one
    // rule.
    if (!window->findChild<MaximiseRule*>("MaximiseRule", Qt::FindDirectChildrenOnly))
        new MaximiseRule(window);
    // Example: minimum 400x300, maximum 300x2000, inside of work area 1904x1001. expandedTo gives
    // 400x2000, then boundedTo gives 400x1001.
    const QSize largest =
        maximum.expandedTo(minimum).boundedTo(WorkArea(window).marginsRemoved(FrameOf(window)).size());
    window->setMaximumSize(largest);
    window->setMinimumSize(minimum.boundedTo(largest));
}

void AddEditorItems(QMenu* menu, const std::function<QLineEdit*()>& editor) {
    using Edit = void (*)(QLineEdit*);
    // The lambdas capture nothing, so each one converts to a plain function pointer.
    const std::pair<const char*, Edit> items[] = {
        {"切り取り(&T)", [](QLineEdit* e) { e->cut(); }},
        {"コピー(&C)", [](QLineEdit* e) { e->copy(); }},
        {"貼り付け(&P)", [](QLineEdit* e) { e->paste(); }},
        {"元に戻す(&U)", [](QLineEdit* e) { e->undo(); }},
    };
    for (const auto& [caption, edit] : items)
        QObject::connect(menu->addAction(QString::fromUtf8(caption)), &QAction::triggered, menu,
                         [editor, edit = edit] {
                             if (QLineEdit* e = editor()) edit(e);
                         });
}

QLabel* FieldLabel(QWidget* parent, const QString& text, QWidget* field) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(field);
    return label;
}

QLabel* FieldLabel(QWidget* parent, const char* text, QWidget* field) {
    return FieldLabel(parent, U(text), field);
}

QPushButton* HintButton(QWidget* parent, const char* caption, const char* name, const char* hint) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(name);
    button->setToolTip(QString::fromUtf8(hint));
    // Enter never presses this button.
    button->setAutoDefault(false);
    return button;
}

bool EscButton(const QKeyEvent* event, const std::function<void()>& escAction) {
    if (event->key() != Qt::Key_Escape) return false;
    // Esc is consumed even when no action is set.
    if (escAction) escAction();
    return true;
}

QString DataFileNoticesText() {
    QStringList lines;
    for (const std::string& notice : TakeDataFileNotices()) lines << FromCp932(notice);
    return lines.join(QLatin1Char('\n'));
}

CalendarDate TodayDate() {
    const QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

void ExportCsvFile(QWidget* parent, SettingsStore& store, const std::string& proposedName,
                   const std::function<std::string()>& text) {
    store.Refresh(nullptr);  // the folder remembered now; an unreadable key is told by the save
    SettingsRecord& record = store.record();
    const QString proposedPath = QDir(FromCp932(record.saveInitialDir)).filePath(FromCp932(proposedName));
    const QString path = Desktop().AskCsvPath(parent, proposedPath);
    // An empty path means the dialog was cancelled: the folder is not remembered and nothing is
    // written.
    if (path.isEmpty()) return;
    // The folder is stored in CP932, like the name read from it above.
    record.saveInitialDir = ToCp932(QFileInfo(path).absolutePath());
    std::string error;
    const auto fail = [&] {
        Desktop().Message(parent, QMessageBox::Critical, parent->windowTitle(), FromCp932(error));
    };
    // The file is written even when saving the settings failed; each failure shows its own error
    // box.
    if (!store.Save(&error)) fail();
    if (!WriteFileAtomic(path.toStdString(), text(), &error, NewFileAccess::kByUmask)) fail();
}

void RestoreWindowPlacement(QWidget* window, const SettingsStore& store, const char* className,
                            bool withSize) {
    const StoredPlacement stored = store.ReadPlacement(className);
    WindowExtent extent{window->height(), window->width()};
    // Without withSize the window keeps its present size.
    if (withSize) extent = RestoredSize(extent, stored);
    window->resize(extent.width, extent.height);
    MoveToStoredPosition(window, stored);
}

void MoveToStoredPosition(QWidget* window, const StoredPlacement& stored) {
    const QRect screen = PrimaryScreenRect();
    const WindowPosition at =
        RestoredPosition({screen.width(), screen.height()}, {window->height(), window->width()}, stored);
    // Before its first showing a window has no frame yet; the window system will add at least a title bar.
    QMargins frame = FrameOf(window);
    // Without a frame yet, the style's title bar height is used as the top frame.
    if (frame.isNull())
        frame.setTop(window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window));
    const WindowExtent framed{window->height() + frame.top() + frame.bottom(),
                              window->width() + frame.left() + frame.right()};
    // The extent passed here includes the frame, so the whole framed window is brought onto a
    // screen.
    const WindowPosition onScreen = OntoScreen(ScreenAreas(), framed, at);
    window->move(onScreen.left, onScreen.top);
}

void SaveWindowPlacement(const QWidget* window, SettingsStore& store, const char* className, bool withSize) {
    std::string error;
    store.SavePlacement(className, PlacementToStore(window, store, className, withSize), &error);
}

StoredPlacement PlacementToStore(const QWidget* window, const SettingsStore& store, const char* className,
                                 bool withSize) {
    // The stored record is passed along, so a position or size that is not given keeps the value
    // already stored.
    return PlacementToStore(
        store.ReadPlacement(className), ReportedPosition(window->pos()),
        withSize ? std::optional<WindowExtent>({window->height(), window->width()}) : std::nullopt);
}

std::optional<WindowPosition> ReportedPosition(const QPoint& position) {
    if (!WindowPositionsKnown()) return std::nullopt;
    // WindowPosition takes top first, then left, matching y and x here.
    return WindowPosition{position.y(), position.x()};
}

}  // namespace zazeri
