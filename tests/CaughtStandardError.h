// The standard error of the test process, caught in a file while the object lives.
#pragma once

#include <unistd.h>

#include <QString>
#include <QTemporaryFile>
#include <cstdio>

namespace zazeri::testing {

class CaughtStandardError {
  public:
    CaughtStandardError() {
        file_.open();
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        ::dup2(file_.handle(), STDERR_FILENO);
    }
    ~CaughtStandardError() { Restore(); }
    QString Text() {
        Restore();
        file_.seek(0);
        return QString::fromUtf8(file_.readAll());
    }

  private:
    void Restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }
    QTemporaryFile file_;
    int saved_ = -1;
};

}  // namespace zazeri::testing
