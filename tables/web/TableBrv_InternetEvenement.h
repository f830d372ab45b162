#pragma once
// The events of the web space's agenda: a span of days, optional times, a colour and a
// comment; an ordinary event or a class council, tied to a session by its persistent ident
// (stored as given: no table is declared for it), its author named by kind. Several events may
// share a date and a title.

#include "data/valuetypes/GenreIndividu.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/text/TypesAffichage.h"
#include "tables/pattern/TablePattern.h"
#include "tables/web/Type_InternetPublics.h"

#include <vector>

enum TypeGenreInternetEvenement : uint8_t { GIE_Autres, GIE_ConseilDeClasse };
TLX_ENUM(TypeGenreInternetEvenement, GIE_Autres, GIE_ConseilDeClasse)

struct TypeInternetEvenement {
    uint32_t Ident;
    String Titre;
    TDateTime DateDeDebut;
    TDateTime DateDeFin;
    TDateTime HeureDeDebut;
    TDateTime HeureDeFin;
    bool SansHoraire; // whole days
    TColor Couleur;
    String Commentaire;
    bool Publie;
    TypeGenreInternetEvenement Genre;
    uint32_t IdentTlxSession; // 0 for none
    TypeListeInternetPublics ListePublics;
    TypeGenreIndividu GenreIndividu; // kind of the author
    uint32_t NumeroIndividu;         // the author, 0 for none
    bool Verrouille;
};
TLX_RECORD(TypeInternetEvenement, Ident, Titre, DateDeDebut, DateDeFin, HeureDeDebut, HeureDeFin, SansHoraire,
           Couleur, Commentaire, Publie, Genre, IdentTlxSession, ListePublics, GenreIndividu, NumeroIndividu,
           Verrouille)

class TXiInternetEvenement_Base : public TXiClientServeur<TypeInternetEvenement> {
    TLX_CLASS(TXiInternetEvenement_Base, TXiClientServeur<TypeInternetEvenement>)
public:
    // The authors' tables are reached through the genres of the base.
    TXiInternetEvenement_Base(TXiClientServeur_* AInspecteurs, TXiClientServeur_* APersonnels,
                              TXiClientServeur_* AProfesseurs);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeInternetEvenement>* IndexDebut;
    TIndexComparaison<TypeInternetEvenement>* IndexGenreDebut;
    TIndexComparaison<TypeInternetEvenement>* IndexSession;
    TIndexComparaison<TypeInternetEvenement>* IndexIndividu;

protected:
    TXiClientServeur_* FInspecteurs;
    TXiClientServeur_* FPersonnels;
    TXiClientServeur_* FProfesseurs;
};

class TXiInternetEvenement : public TXiInternetEvenement_Base {
    TLX_CLASS(TXiInternetEvenement, TXiInternetEvenement_Base)
public:
    using TXiInternetEvenement_Base::TXiInternetEvenement_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiInternetEvenement(FInspecteurs, FPersonnels, FProfesseurs);
    }

    std::vector<uint32_t> NumerosEvenementsDeLIndividu(uint32_t AIndividu, TypeGenreIndividu AGenre);
    // The events of the genre in date order.
    std::vector<uint32_t> NumerosEvenementsDuGenre(TypeGenreInternetEvenement AGenre) {
        return NumerosParChamp(IndexGenreDebut, &TypeInternetEvenement::Genre, AGenre);
    }
    // The first event tied to the session; 0 when none (or for 0).
    uint32_t EvenementDeSession(uint32_t AIdentSession);
};
