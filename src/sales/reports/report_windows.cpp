/*
 * Adds to a report's variables the firm's decimals, passed as text, and the matching print masks
 * for quantities, prices and amounts, and returns the enlarged set.
 */
#include "sales/reports/report_windows.h"

namespace zf {

ReportVariables withDecimals(ReportVariables variables)
{
    variables.insert({{"cQtydec", QString::number(quantityDecimals())},
                      {"cPridec", QString::number(priceDecimals())},
                      {"cAmodec", QString::number(amountDecimals())},
                      {"cQtypic", quantityMask()},
                      {"cPripic", priceMask()},
                      {"cAmopic", amountMask()},
                      {"nTotpage", -1}});
    return variables;
}

} // namespace zf
