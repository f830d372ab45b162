#pragma once
// The information items published on the web space: news, announcements and polls that
// expect an answer (free text, yes or no, or choices of a list). Titles are unique; an item
// names its category, its list of choices when it has one and its author by kind.

#include "data/valuetypes/GenreIndividu.h"
#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"
#include "tables/web/Type_InternetPublics.h"

#include <vector>

class TXiInternetCategorie;
class TXiInternetEnumere;

// Scoped: "Aucune" and "Enumere" name other things.
enum class TypeGenreReponseInternetInfosDiverses : uint8_t { Aucune, Textuelle, OuiNon, Enumere };
TLX_ENUM(TypeGenreReponseInternetInfosDiverses, TypeGenreReponseInternetInfosDiverses::Aucune,
         TypeGenreReponseInternetInfosDiverses::Textuelle, TypeGenreReponseInternetInfosDiverses::OuiNon,
         TypeGenreReponseInternetInfosDiverses::Enumere)

struct TypeInternetInfosDiverses {
    uint32_t Ident;
    uint32_t NumeroCategorie;
    uint32_t NumeroEnumere; // the list of choices, 0 for none
    String Titre;           // unique
    String TitreQuestion;
    String Signataire;
    TypeGenreReponseInternetInfosDiverses GenreReponse;
    TDateTime DateCreation;
    TDateTime DateDePublicationDebut;
    TDateTime DateDePublicationFin;
    bool InfoPubliee;
    String TexteQuestion;
    uint32_t TailleReponse; // allowed for a text answer
    TypeListeInternetPublics ListePublics;
    TypeGenreIndividu GenreIndividu; // kind of the author
    uint32_t NumeroIndividu;         // the author, 0 for none
};
TLX_RECORD(TypeInternetInfosDiverses, Ident, NumeroCategorie, NumeroEnumere, Titre, TitreQuestion, Signataire,
           GenreReponse, DateCreation, DateDePublicationDebut, DateDePublicationFin, InfoPubliee,
           TexteQuestion, TailleReponse, ListePublics, GenreIndividu, NumeroIndividu)

class TXiInternetInfosDiverses_Base : public TXiClientServeur<TypeInternetInfosDiverses> {
    TLX_CLASS(TXiInternetInfosDiverses_Base, TXiClientServeur<TypeInternetInfosDiverses>)
public:
    // Staff and teachers are reached through the genres of the base.
    TXiInternetInfosDiverses_Base(TXiInternetCategorie* ACategories, TXiInternetEnumere* AEnumeres,
                                  TXiClientServeur_* APersonnels, TXiClientServeur_* AProfesseurs);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeInternetInfosDiverses>* IndexEnumere;
    TIndexComparaison<TypeInternetInfosDiverses>* IndexTitre; // unique
    TIndexComparaison<TypeInternetInfosDiverses>* IndexPublication; // first, then last day
    TIndexComparaison<TypeInternetInfosDiverses>* IndexCategorie;
    TIndexComparaison<TypeInternetInfosDiverses>* IndexIndividu;

protected:
    TXiInternetCategorie* FCategories;
    TXiInternetEnumere* FEnumeres;
    TXiClientServeur_* FPersonnels;
    TXiClientServeur_* FProfesseurs;
};

class TXiInternetInfosDiverses : public TXiInternetInfosDiverses_Base {
    TLX_CLASS(TXiInternetInfosDiverses, TXiInternetInfosDiverses_Base)
public:
    using TXiInternetInfosDiverses_Base::TXiInternetInfosDiverses_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiInternetInfosDiverses(FCategories, FEnumeres, FPersonnels, FProfesseurs);
    }

    // 0 when none.
    uint32_t InfoDeTitre(const String& ATitre);
    std::vector<uint32_t> NumerosInfosDeLaCategorie(uint32_t ACategorie) {
        return NumerosParChamp(IndexCategorie, &TypeInternetInfosDiverses::NumeroCategorie, ACategorie);
    }
    std::vector<uint32_t> NumerosInfosDeLEnumere(uint32_t AEnumere) {
        return NumerosParChamp(IndexEnumere, &TypeInternetInfosDiverses::NumeroEnumere, AEnumere);
    }
    std::vector<uint32_t> NumerosInfosDeLIndividu(uint32_t AIndividu, TypeGenreIndividu AGenre);
};
