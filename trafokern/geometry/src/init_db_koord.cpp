#include "trafokern/init_db_koord.h"

void init_DB_koord(DB_koord* koord) {
    if (!koord) return;
    *koord = DB_koord{0.0, 0.0, 0.0, 0.001, 0.001, 0.001, 0.0, 0.0, 0.0};
}
