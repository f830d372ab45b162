#pragma once
// The visas put on homework-book entries: a dated mark with a comment by a member of the
// administration, of the staff or an inspector, named by genre of individual and number. One
// person gives an entry at most one visa.

#include "data/valuetypes/GenreIndividu.h"
#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiCahierDeTexte;
class TXiInspecteurPedagogique;
class TXiPersonnel;

struct TypeVisaCahierDeTexte {
    uint32_t Ident;
    uint32_t NumeroCahierDeTexte;
    TypeGenreIndividu GenreIndividu;
    uint32_t NumeroIndividu; // in the table of the genre
    TDateTime DateVisa;
    String Commentaire;
};
TLX_RECORD(TypeVisaCahierDeTexte, Ident, NumeroCahierDeTexte, GenreIndividu, NumeroIndividu, DateVisa,
           Commentaire)

class TXiVisaCahierDeTexte_Base : public TXiClientServeur<TypeVisaCahierDeTexte> {
    TLX_CLASS(TXiVisaCahierDeTexte_Base, TXiClientServeur<TypeVisaCahierDeTexte>)
public:
    // The persons are reached through the genre association.
    TXiVisaCahierDeTexte_Base(TXiCahierDeTexte* ACahiers, TXiInspecteurPedagogique* AInspecteurs,
                              TXiPersonnel* APersonnels);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeVisaCahierDeTexte>* IndexCahierGenreIndividu; // unique
    TIndexComparaison<TypeVisaCahierDeTexte>* IndexGenreIndividu;

protected:
    TXiCahierDeTexte* FCahiers;
    TXiInspecteurPedagogique* FInspecteurs;
    TXiPersonnel* FPersonnels;
};

class TXiVisaCahierDeTexte : public TXiVisaCahierDeTexte_Base {
    TLX_CLASS(TXiVisaCahierDeTexte, TXiVisaCahierDeTexte_Base)
public:
    using TXiVisaCahierDeTexte_Base::TXiVisaCahierDeTexte_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiVisaCahierDeTexte(FCahiers, FInspecteurs, FPersonnels);
    }

    // By genre, then person number.
    std::vector<uint32_t> VisasDuCahierDeTexte(uint32_t ACahier) {
        return NumerosParChamp(IndexCahierGenreIndividu, &TypeVisaCahierDeTexte::NumeroCahierDeTexte,
                               ACahier);
    }
    // By article number.
    std::vector<uint32_t> VisasDeLIndividu(uint32_t AIndividu, TypeGenreIndividu AGenre);
};
