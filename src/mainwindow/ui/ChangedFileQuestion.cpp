/*
 * Builds the text of the question asked when the shown month's file was changed on disk during
 * typing. It lists the conflicting rows or, when there are none, every row that the screen and the
 * file hold differently. Each row is shown as on screen and as in the file, at most six of them
 * are named, and the text ends with what the two answers do.
 */
#include "mainwindow/ui/ChangedFileQuestion.h"

#include <QStringList>

#include "core/TextForms.h"
#include "core/ui/QtText.h"

namespace zazeri {

namespace {

constexpr int kRowsNamed = 6;

QString RowText(const DayRecord& row) {
    QStringList parts;
    const QString in = FromCp932(TrimBlanks(row.clockIn)), out = FromCp932(TrimBlanks(row.clockOut));
    // A row with either clock time shows both times joined by a tilde, even when one of them is
    // blank.
    if (!in.isEmpty() || !out.isEmpty()) parts << in + U("～") + out;
    if (!TrimBlanks(row.mark).empty()) parts << FromCp932(TrimBlanks(row.mark));
    if (!TrimBlanks(row.memo).empty()) parts << FromCp932(TrimBlanks(row.memo));
    // A row with nothing in its clock, mark or memo fields is shown with a blank marker.
    return parts.isEmpty() ? U("（空白）") : parts.join(U("　"));
}

}  // namespace

QString ChangedFileQuestion(const MonthRecord& shown, const RegisterSession::ChangedFile& changed) {
    const MonthRecord& file = changed.file;
    // The rows where a field was changed both here and there; a file of another length differs everywhere.
    std::vector<int> rows;
    for (const TypingConflict& conflict : changed.conflicts) {
        // Only adjacent duplicates are dropped, so each row is listed once when the conflicts
        // arrive grouped by row.
        if (rows.empty() || rows.back() != conflict.row) rows.push_back(conflict.row);
    }
    // With no conflicts, the rows that differ between the screen and the file are listed instead.
    if (rows.empty()) rows = RowsTypedDifferently(shown, file);
    QString text = U("この月のファイルは、表示した後にほかのプログラムが書き換えました。\n違う行:\n");
    for (std::size_t i = 0; i < rows.size() && i < kRowsNamed; ++i) {
        // Row numbers are 1-based; the same index picks the row in the shown month and in the
        // file.
        const DayRecord& mine = shown.rows[rows[i] - 1];
        text += U("\n%1(%2)\n　画面: %3\n　ファイル: %4")
                    .arg(FromCp932(TrimBlanks(mine.date)), FromCp932(mine.weekday), RowText(mine),
                         RowText(file.rows[rows[i] - 1]));
    }
    // Example: nine rows give six rows named, then a line that counts the 3 others.
    if (rows.size() > kRowsNamed) text += U("\nほか %1 行").arg(rows.size() - kRowsNamed);
    text +=
        U("\n\n「入力を残す」: 入力した行を書き込みます（ほかの行はファイルのとおりになります）。"
          "\n「ファイルを読む」: 入力を捨てて、ファイルの内容を表示します。");
    return text;
}

}  // namespace zazeri
