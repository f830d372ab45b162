#pragma once
// Article parameters of service calls. Inside one process an article is designated by its
// number, which is valid only in that process's copy of its table; across the network it
// travels as its persistent identifier and is turned back into the local number on the other
// side. A service declares which of its parameters are articles when it registers:
//
//     DeclarerParametreNumeroArticle(info.get(), u"Renommer", u"ANumero", eleves);
//     DeclarerParametreNumeroArticle(info.get(), u"Supprimer", u"ANumeros.Elements", eleves);
//     DeclarerParametreNumeroEtGenreArticle(info.get(), u"Affecter", u"ARessource",
//                                           {professeurs, salles, nullptr}, u"AGenre");
//
// (an array's elements are "<parameter>.Elements", a record's field "<parameter>.<field>").
//
//   serialiser              wire form of the value                       own description
//   NumeroArticle           Cardinal ident (0 for article 0)             the table's stored name
//   NumeroEtGenreArticle    Byte genre, then the Cardinal ident when     the genre descriptors (list
//                           the genre has a table, else the number       form; records around the
//                           itself                                       genre as raw bytes), Integer
//                                                                        n, n stored names ("" for none)
//
// The genre is the value of another parameter of the same call (or a field inside it), found in
// the frame of the call being marshalled (TPorteeCadreAppel). A number that is no article of the
// sender's table fails before anything is sent, an ident that the receiver's table does not know
// fails on reading: both with EExceptionArticleInexistant. A genre beyond the tables declared is
// refused on both sides. Read from a serialised service descriptor, a serialiser finds its tables
// by stored name in the reading formatter's context (the net base's context answers the names of
// stored blocks).

#include "transport/invocation/SerialisateursParametres.h"

#include <vector>

class TXiClientServeur_;

// A Cardinal value (4 bytes), copied and emptied here; the wire form is the subclass's.
class TSerialisateurParametreCardinal : public TSerialisateurParametre {
    TLX_CLASS(TSerialisateurParametreCardinal, TSerialisateurParametre)
public:
    explicit TSerialisateurParametreCardinal(bool AvecComptageReferences = true);

    void CopierMemoire(const void* ASource, void* ADestination, bool ALibererDestination) override;
    void ReinitialiserMemoire(void* AValeur, bool ALiberer) override;
    int32_t TailleMemoire() override { return 4; }
};

class TSerialisateurNumeroArticle : public TSerialisateurParametreCardinal {
    TLX_CLASS(TSerialisateurNumeroArticle, TSerialisateurParametreCardinal)
public:
    explicit TSerialisateurNumeroArticle(bool AvecComptageReferences = true)
        : TSerialisateurParametreCardinal(AvecComptageReferences) {}
    // The table is not owned.
    explicit TSerialisateurNumeroArticle(TXiClientServeur_* ATable);

    void EcrireValeur(const void* AValeur, IFormatter* AFormateur, bool ASurPlace) override;
    void LireValeur(void* AValeur, IFormatter* AFormateur, bool ASurPlace) override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    TXiClientServeur_* Table() const { return FTable; }

protected:
    // "NomTable": the table's stored name.
    void TracerElements(IFormatter* AFormateur) override;

private:
    TXiClientServeur_* FTable = nullptr;
};

class TSerialisateurNumeroEtGenreArticle : public TSerialisateurParametreCardinal {
    TLX_CLASS(TSerialisateurNumeroEtGenreArticle, TSerialisateurParametreCardinal)
public:
    explicit TSerialisateurNumeroEtGenreArticle(bool AvecComptageReferences = true)
        : TSerialisateurParametreCardinal(AvecComptageReferences) {}
    // AInfoGenre: the descriptors that lead to the genre value, innermost first (copied; the
    // aggregates around the genre with raw serialisers of their size); ATables: the table of each genre value, null for a genre with no table (not owned).
    TSerialisateurNumeroEtGenreArticle(const std::vector<TInfoParametreServiceInvocable*>& AInfoGenre,
                                       std::vector<TXiClientServeur_*> ATables);

    // Raises outside the marshalling of a call (no frame to take the genre from).
    void EcrireValeur(const void* AValeur, IFormatter* AFormateur, bool ASurPlace) override;
    void LireValeur(void* AValeur, IFormatter* AFormateur, bool ASurPlace) override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    const TypeListeInfoParametresServiceInvocable& InfoGenre() const { return FInfoGenre; }
    const std::vector<TXiClientServeur_*>& Tables() const { return FTables; }

protected:
    // "InfoParametreGenre" (the path to the genre, outermost first, joined by "."), then
    // "Tables" with one "Table" per genre (its stored name, or "NIL").
    void TracerElements(IFormatter* AFormateur) override;

private:
    // The genre value in the frame of the call being marshalled.
    uint32_t GenreDeLAppel() const;

    TypeListeInfoParametresServiceInvocable FInfoGenre;
    std::vector<TXiClientServeur_*> FTables;
};

// The parameter AParametre of the method AMethode becomes an article number of ATable. Raises
// for an unknown method or parameter, a parameter that is not 4 bytes, or no table.
void DeclarerParametreNumeroArticle(IInfoServiceInvocable* AInfo, const String& AMethode, const String& AParametre,
                                    TXiClientServeur_* ATable);
// The parameter AParametre of the method AMethode becomes an article whose table is
// ATables[genre], the genre being the value of AParametreGenre (a path, as for the article).
// Raises as above, and for a genre that is not 1, 2 or 4 bytes or lies inside an array.
void DeclarerParametreNumeroEtGenreArticle(IInfoServiceInvocable* AInfo, const String& AMethode,
                                           const String& AParametre, std::vector<TXiClientServeur_*> ATables,
                                           const String& AParametreGenre);
