#pragma once
// The rows a correction deletes, whatever deletes them: the rule, a table's cascade, the services
// it calls. While a watch lives, every row a table of its base takes out is noted (with its ident,
// so that a row a rollback puts back, or a new row on a freed number, is told apart); the
// correction's report then names each of them, so that no row goes unsaid.
//
//     TSuiviSuppressions suivi(base);
//     ... the correction ...
//     texte += suivi.Lignes(table, numero); // every other row deleted meanwhile
//
// The first watch of a base gives each of its tables a recorder hook, which stays with the table
// (a table's hooks must not change while a level of a transaction is open, and a correction runs
// inside its caller's); it does nothing while no watch lives. Watches nest: a row deleted under an
// inner one is noted by the outer ones too. Main thread only.

#include "foundation/rtl/String.h"

#include <cstdint>
#include <vector>

class TBaseXi;
class TXiClientServeur_;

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
    // Told by the recorders: the row goes to every watch that lives.
    static void Noter(const TypeSuppression& ASuppression);
    static bool Actif() { return G_Courant != nullptr; }

private:
    static inline TSuiviSuppressions* G_Courant = nullptr; // the innermost watch
    TSuiviSuppressions* FParent = nullptr;
    std::vector<TypeSuppression> FSuppressions;
};
