#pragma once
// The three document journals as data: what each one lists, how its
// selection pages meet its documents, where its rows go and which list a
// double click opens.  One journal program serves all three (journal_run.h);
// it reads everything that tells them apart from here.  No window.

#include "reporting/registry/report_files.h"

namespace plat::documents::journals {

enum class JournalId { Orders, Powers, Contracts };

struct JournalKind {
    JournalId id;
    const char* formName;        // the dialog and its program: plat_gur ...
    const char* caption;         // r_caption
    reporting::ReportKind kind;  // the report kind of its variants
    const char* table;           // the document table
    const char* partnerField;    // the field of the pages par and pgrp
    const char* firmField;       // the field of the page fir
    const char* dateField;
    const char* resultTable;     // the scratch table in the working folder
    const char* orderBy;         // the rows' order in the result table
    const char* reportName;      // under which the dialog keeps its workbook
    const char* generatorTitle;  // the report generator's preview title
    bool generatorProgress;      // the generator shows its progress
    const char* workbookName;    // the Excel output name
    const char* filterColumn;    // the first column of the auto-filter
    const char* listForm;        // opened by a double click, on the document
};

const JournalKind& journalKind(JournalId id);

}  // namespace plat::documents::journals
