#include "shared/ProgramIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <functional>
#include <memory>
#include <optional>

namespace zazeri {

namespace {

// An icon whose images are decoded when something first asks for a picture of it, not when it is made: a
// program that never shows it (nappo in the tray never shows its window icon) decodes nothing, and a tray
// image is read when the tray shows it.
class DeferredIconEngine : public QIconEngine {
  public:
    explicit DeferredIconEngine(std::function<QIcon()> make)
        : made_(std::make_shared<Made>(std::move(make))) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    // Never empty: the images are built into the program.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    // Copies share what was decoded.
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

  private:
    struct Made {
        std::function<QIcon()> make;
        std::optional<QIcon> icon;
    };

    const QIcon& Icon() {
        if (!made_->icon) made_->icon = made_->make();
        return *made_->icon;
    }

    std::shared_ptr<Made> made_;
};

QIcon Deferred(std::function<QIcon()> make) {
    return QIcon(new DeferredIconEngine(std::move(make)));
}

}  // namespace

QIcon ProgramIcon() {
    return Deferred([] {
        QIcon icon;
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            icon.addFile(QStringLiteral(":/icons/zazeri-%1.png").arg(size), QSize(size, size));
        return icon;
    });
}

int TrayImageNumber(int iconSelect) {
    return iconSelect >= 0 && iconSelect < kTrayImageCount ? iconSelect : 0;
}

QIcon TrayImage(int iconSelect) {
    static const char* const kTrayImages[kTrayImageCount] = {":/icons/tray-overtime.png",
                                                             ":/icons/tray-computer.png"};
    const QString path = QString::fromLatin1(kTrayImages[TrayImageNumber(iconSelect)]);
    return Deferred([path] { return QIcon(path); });
}

}  // namespace zazeri
