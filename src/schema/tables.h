#pragma once

#include "schema/cashier_tables.h"
#include "schema/consignment_tables.h"
#include "schema/ledger_tables.h"
#include "schema/master_tables.h"
#include "schema/posting_tables.h"
#include "schema/service_tables.h"
#include "schema/trade_tables.h"
