#pragma once
// The rows a correction deletes, whatever deletes them: the rule, a table's cascade, the services
// it calls. While the watch lives every table of the base holds a hook that notes each row taken
// out (with its ident, so that a row a rollback puts back, or a new row on a freed number, is told
// apart); the correction's report then names each of them, so that no row goes unsaid.
//
//     TSuiviSuppressions suivi(base);
//     ... the correction ...
//     texte += suivi.Lignes(table, numero); // every other row deleted meanwhile

#include "foundation/rtl/String.h"

#include <cstdint>
#include <memory>
#include <vector>

class TBaseXi;
class TXiClientServeur_;
class THookSuppressionsSuivies;

class TSuiviSuppressions {
public:
    // Nothing is watched without a base.
    explicit TSuiviSuppressions(TBaseXi* ABase);
    ~TSuiviSuppressions();
    TSuiviSuppressions(const TSuiviSuppressions&) = delete;
    TSuiviSuppressions& operator=(const TSuiviSuppressions&) = delete;

    // One line per row deleted since the watch began and still gone, in the order of the
    // deletions, each "   Suppression article effectuée (Table <class> ArticleNumero <number>)"
    // followed by CR LF; the article ANumero of ATable, which the report names where it is
    // corrected, is left out (none with a nil table). Empty when nothing else went.
    String Lignes(const TXiClientServeur_* ATable = nullptr, uint32_t ANumero = 0) const;
    // The same lines chained to a report as its errors are (CR LF between, none after).
    void Chainer(String& ATexte, const TXiClientServeur_* ATable = nullptr, uint32_t ANumero = 0) const;

    struct TypeSuppression {
        TXiClientServeur_* Table;
        uint32_t Numero;
        uint32_t Ident; // 0 for a table without idents
    };
    void Noter(const TypeSuppression& ASuppression) { FSuppressions.push_back(ASuppression); }

private:
    std::vector<TXiClientServeur_*> FTables;
    std::vector<THookSuppressionsSuivies*> FHooks; // owned, one per table, in FTables' order
    std::vector<TypeSuppression> FSuppressions;
};
