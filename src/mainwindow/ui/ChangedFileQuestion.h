#pragma once
// The question when the shown month's file was changed by another program under typing: the rows that
// differ, each as typed here and as the file holds it, and what the two answers do.

#include <QString>

#include "register/RegisterSession.h"

namespace zazeri {

QString ChangedFileQuestion(const MonthRecord& shown, const RegisterSession::ChangedFile& changed);

}  // namespace zazeri
