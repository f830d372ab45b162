#pragma once
// The articles deleted from each net table that the maker's teacher-side product must learn
// about, each in the complete form of TArticleNetXiSerialise (number, ident and stored record
// travel with it). Serialised form, after the parent's own content (none):
//
//   Integer   n, the number of tables (n <= 0: none)
//   n times   String   the net table's name
//             Integer  m, the number of its articles
//             m times  the article in complete form (version Byte 0, ident, record size, record)
//
// Tables in name order, articles in list order. Reading finds each table by its name in the
// net base (the one given, else the one the formatter's context names); a name no datum has, or
// a count that the bytes left cannot hold, ends the read with EReadError, and a datum that is no
// net table of articles with EInvalidCast, the tables read before kept. A name read twice keeps
// its second list.

#include "foundation/serialisation/ObjetSerialisable.h"

#include <map>
#include <memory>
#include <vector>

class TArticleNetXiSerialise;
class TNetBase;
class TNetXi;

using TListeArticlesASupprimer = std::vector<std::unique_ptr<TArticleNetXiSerialise>>;

class TNetArticlesSupprimes : public TObjetSerialisable {
    TLX_CLASS(TNetArticlesSupprimes, TObjetSerialisable)
public:
    explicit TNetArticlesSupprimes(bool AvecComptageReferences = false);
    TNetArticlesSupprimes(TNetBase* ANetBase, bool AvecComptageReferences);
    ~TNetArticlesSupprimes() override;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // Keeps the article ANumero of the net table, as it stands now, under the table's name.
    void Ajouter(TNetXi* ANetTable, uint32_t ANumero);
    const std::map<String, TListeArticlesASupprimer>& Tables() const { return FTables; }
    TNetBase* NetBase() const { return FNetBase; }
    void SetNetBase(TNetBase* ANetBase) { FNetBase = ANetBase; }

private:
    std::map<String, TListeArticlesASupprimer> FTables;
    TNetBase* FNetBase = nullptr;
};
