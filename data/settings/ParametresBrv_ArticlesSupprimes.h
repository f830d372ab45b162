#pragma once
// The articles deleted from the tables of a base, kept per table (by the table's data name) in
// an empty table of the same class, with their records and idents as they were.

#include "data/xi/XiClientServeur.h"

#include <map>
#include <memory>

class TArticlesSupprimes {
public:
    // The article's record is copied into the table of deleted articles of its table (made on
    // first use); a number that is no article adds nothing.
    void AjouterArticleSupprime(TXiClientServeur_* ATableConcernee, uint32_t ANumeroArticleSupprime);
    // Deletes the kept article of that ident; an unknown name does nothing, an unknown ident
    // raises the missing-article error.
    void EnleverArticleSupprime(const String& ANomDonnee, uint32_t AIdentArticleSupprime);
    // The table of deleted articles of the table, or null.
    TXiClientServeur_* GetArticles(TXiClientServeur_* ATableConcernee) const;
    void Vider() { FListeTables.clear(); }
    const std::map<String, std::unique_ptr<TXiClientServeur_>>& Tables() const { return FListeTables; }

    // The name a table is kept under: the data name its operations handler gives, else its
    // class name.
    static String NomDonnee(TXiClientServeur_* ATable);

private:
    std::map<String, std::unique_ptr<TXiClientServeur_>> FListeTables;
};
