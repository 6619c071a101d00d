#pragma once
// setenvir: the office's working environment of a data session.  Deleted
// records hidden, tables opened shared, several record locks at once, locks
// tried once, keys kept unless a tag is unique, a failed seek left on the
// next key, "=" comparing texts only as far as the right side reaches, and
// tables not validated beyond their structure when opened.  The date, time
// and number display rules and the byte-order collation are the values
// layer's and hold in every session.

namespace plat::tables {
class DataSession;
}

namespace plat::core {

void setenvir(tables::DataSession& session);

}  // namespace plat::core
