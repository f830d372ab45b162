#pragma once
// The labels of the grid ("LIBL"): the names of the two fortnights, the hour label at the
// start and at the end of every place of the day (a time, its text, whether it is shown on
// screen and in print), and the label of every sequence. The hour labels hold one entry per
// place of the day and one more (the end of the day).
//
// Places, positions and outputs that address no label are ignored by the setters; the getters
// answer 0, empty or False for them.

#include "data/settings/ParametresBrv.h"
#include "foundation/rtl/DateTime.h"

#include <vector>

class TParametresGrille;

enum TypePositionPlage : uint8_t { H_Debut, H_Fin };
TLX_ENUM(TypePositionPlage, H_Debut, H_Fin)
enum TypeSortie : uint8_t { Ecran, Imprimante };
TLX_ENUM(TypeSortie, Ecran, Imprimante)

struct TypeInfosLibelleHoraire {
    String StrHeure; // the text shown
    TDateTime Heure; // a time of day
    TTableauIndexe<TypeSortie, bool> AffichageHeure{};
    friend bool operator==(const TypeInfosLibelleHoraire&, const TypeInfosLibelleHoraire&) = default;
};
using TypeLibellesHoraire = std::vector<TypeInfosLibelleHoraire>;

struct TypeSequence {
    String StrSequence;
    TTableauIndexe<TypeSortie, bool> AffichageSequence{};
    friend bool operator==(const TypeSequence&, const TypeSequence&) = default;
};
using TSequenceDynArray = std::vector<TypeSequence>;

// "08h30": the time as hours and minutes on two digits each, "h" between them.
String HeureEnTexte(TDateTime AHeure);
// Hours before the first "h", minutes after it ("0" when empty); a text that is no number
// gives 0 and 0.
void DecomposerTexteHeure(const String& ATexte, int32_t& AHeures, int32_t& AMinutes);
// 0 for an empty text.
TDateTime HeureDepuisTexte(const String& ATexte);
// "8h30" and "08:30" become "08h30".
void NormaliserTexteHeure(String& ATexte);

class TParametresLibelle : public TParametresBrv {
    TLX_CLASS(TParametresLibelle, TParametresBrv)
public:
    enum : uint32_t {
        opLibelleSemaineA = 0,
        opLibelleSemaineB = 1,
        opReinitialiserLibellesHoraire = 3,
        opHeureLibelleHoraire = 4,
        opAffichageHeureLibelleHoraire = 5,
        opRemplirLibelleHeures = 6,
        opStrLibelleHoraire = 7,
        opStrSequence = 8,
        opAffichageSequence = 9,
        opRemplirSequencesParDefaut = 10
    };
    static constexpr const char16_t* cEtiquette = u"LIBL";

    struct TValeurs {
        String LibelleSemaineA;
        String LibelleSemaineB;
        TTableauIndexe<TypePositionPlage, TypeLibellesHoraire> LibellesHoraire{};
        TSequenceDynArray Sequences;
        friend bool operator==(const TValeurs&, const TValeurs&) = default;
    };

    explicit TParametresLibelle(TParametresGrille* AGrille) : FGrille(AGrille) {}

    String Etiquette() const override { return cEtiquette; }
    bool MemesValeurs(const TParametresBrv& AAutre) const override;
    const TValeurs& Valeurs() const { return F; }

    // "Q1" and "Q2", the hour labels filled from 8:00, the sequences numbered from 1.
    void InitialiserValeurs() override;
    void AppliquerModification(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

    const String& LibelleSemaineA() const { return F.LibelleSemaineA; }
    const String& LibelleSemaineB() const { return F.LibelleSemaineB; }
    TDateTime GetHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace) const;
    String GetStrHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace) const;
    bool GetAffichageHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, TypeSortie ATypeSortie) const;
    String GetStrSequence(uint32_t APlace) const;
    bool GetAffichageSequence(uint32_t APlace, TypeSortie ATypeSortie) const;
    // Both position arrays hold at least one entry.
    bool LibellesHoraireDefinis() const;
    String StrHeureDebutPlace(uint32_t APlace) const;
    String StrHeureFinPlace(uint32_t APlace) const;

    void SetLibelleSemaineA(const String& AValeur);
    void SetLibelleSemaineB(const String& AValeur);
    // Both arrays re-created with an empty entry per place of the day and one more.
    void ReinitialiserLibellesHoraire();
    // Stores the time and its text (a text typed by hand is replaced).
    void SetHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, TDateTime AHeure);
    void SetAffichageHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, bool AVisible,
                                         TypeSortie ATypeSortie);
    // A typed time (ADepuisSaisie), carried over the following places with ARepercuter; or the
    // automatic fill of the day from AHoraire, one place length after another.
    void RemplirLibelleHeures(uint32_t APlaceDebut, TypePositionPlage APositionPlage, TDateTime AHoraire,
                              bool ADepuisSaisie, bool ARepercuter);
    void SetStrLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, const String& AStrHeure);
    void SetStrSequence(uint32_t APlace, const String& AValeur);
    void SetAffichageSequence(uint32_t APlace, TypeSortie ATypeSortie, bool AValeur);
    // Sequence i is named i + 1 and shown on screen and in print.
    void RemplirSequencesParDefaut();

    // Loading setters. ChargerSequences keeps at most the grid's sequences per day (backed up,
    // never published).
    void ChargerSequences(const TSequenceDynArray& ASequences);
    void ChargerLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, const TypeInfosLibelleHoraire& AInfos);

private:
    TypeInfosLibelleHoraire* Libelle(TypePositionPlage APosition, uint32_t APlace);
    const TypeInfosLibelleHoraire* Libelle(TypePositionPlage APosition, uint32_t APlace) const;
    // Visibility of a label on both outputs.
    void Afficher(TypePositionPlage APosition, uint32_t APlace, bool AVisible);

    TParametresGrille* FGrille;
    TValeurs F;
};
