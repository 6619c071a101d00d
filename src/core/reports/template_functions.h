#pragma once
// The fixed table of functions that report templates may call, written once
// and used by everything that evaluates a template's expressions: the
// expression language's own functions, then the procedure library's that a
// printed form needs.  None of them reaches files, processes or writes.
//
//   PROPIS(n)              amount in words, roubles and kopecks
//   MONEY2STR(n [, lNumber [, nPlaces [, lKopecksWords [, lLower]]]])
//   NUM_TO_PROPIS(n)       whole number in words     NUM_TOSTR(n)
//   RMONTH(n)  RWEEK(n)    month and weekday names
//   DATA_TO_MCOUNT(d)  COUNT_TO_DATE(n [, lLast])  GET_DSTR(n [, lQuarter])
//   GET_FIRSTDATE(d, nKind [, lEnd])  IS_FIRSTDATE(d)  IS_LASTDATE(d)
//   IS_BEGINYEAR(d)  IS_BEGINQUARTER(d)  IS_ENDQUARTER(d)  DTTODATE(x)
//   MY_ROUND(n, nPlaces)
//   PROG_INFO()            profile, user and the time: see Prog_info
//
// The library holds a reference to the application for PROG_INFO: it must
// not outlive it.

#include <string>

#include "platform/expr/functions.h"

namespace plat::core {

class aplication;

/// Prog_info: "profile,user (id),date time": the current profile name; the
/// user's name followed by the user id in parentheses, nothing when nobody
/// has logged in; the clock's date and time as the program shows them.
std::string Prog_info(const aplication& app);

/// The table of functions templates may call.
expr::FunctionLibrary templateFunctions(const aplication& app);

}  // namespace plat::core
