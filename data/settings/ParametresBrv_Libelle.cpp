#include "data/settings/ParametresBrv_Libelle.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "data/valuetypes/Temps.h"
#include "foundation/serialisation/DictionnaireParametres.h"
#include "foundation/text/ChainesRessources.h"

#include <cmath>

TLX_CLASS_IMPL(TParametresLibelle)

namespace {
TLX_RESOURCESTRING(ParametresBrv_Libelle, RS_LibelleSemaineA, u"Q1")
TLX_RESOURCESTRING(ParametresBrv_Libelle, RS_LibelleSemaineB, u"Q2")

constexpr const char16_t* ClePosition = u"HORAIREPOS";
constexpr const char16_t* ClePlace = u"HORAIREPLACE";
constexpr const char16_t* CleHeure = u"HORAIREHEURE";

String DeuxChiffres(int AValeur) {
    return (AValeur < 10 ? u"0" : u"") + IntToStr(AValeur);
}

bool PositionValide(uint32_t APosition) {
    return APosition <= uint32_t(H_Fin);
}

bool SortieValide(uint32_t ASortie) {
    return ASortie <= uint32_t(Imprimante);
}
} // namespace

String HeureEnTexte(TDateTime AHeure) {
    int h, m, s, ms;
    DecodeTime(AHeure, h, m, s, ms);
    return DeuxChiffres(h) + CCaractereHeures + DeuxChiffres(m);
}

void DecomposerTexteHeure(const String& ATexte, int32_t& AHeures, int32_t& AMinutes) {
    String heures = ATexte, minutes = u"0";
    if (const size_t p = ATexte.find(u'h'); p != String::npos) {
        heures = ATexte.substr(0, p);
        minutes = ATexte.substr(p + 1);
        if (minutes.empty()) minutes = u"0";
    }
    if (!TryStrToInt(Trim(heures), AHeures) || !TryStrToInt(Trim(minutes), AMinutes)) AHeures = AMinutes = 0;
}

TDateTime HeureDepuisTexte(const String& ATexte) {
    if (ATexte.empty()) return 0;
    int32_t heures, minutes;
    DecomposerTexteHeure(ATexte, heures, minutes);
    return TCustomTime::EncoderHeures(heures, minutes);
}

void NormaliserTexteHeure(String& ATexte) {
    if (ATexte.size() == 4) ATexte.insert(0, u"0");
    if (ATexte.size() == 5 && ATexte[2] != u'h') ATexte[2] = u'h';
}

bool TParametresLibelle::MemesValeurs(const TParametresBrv& AAutre) const {
    const auto* autre = dynamic_cast<const TParametresLibelle*>(&AAutre);
    return autre && autre->F == F;
}

TypeInfosLibelleHoraire* TParametresLibelle::Libelle(TypePositionPlage APosition, uint32_t APlace) {
    if (!PositionValide(APosition) || APlace >= F.LibellesHoraire[APosition].size()) return nullptr;
    return &F.LibellesHoraire[APosition][APlace];
}

const TypeInfosLibelleHoraire* TParametresLibelle::Libelle(TypePositionPlage APosition, uint32_t APlace) const {
    return const_cast<TParametresLibelle*>(this)->Libelle(APosition, APlace);
}

void TParametresLibelle::InitialiserValeurs() {
    F.LibelleSemaineA = RS_LibelleSemaineA;
    F.LibelleSemaineB = RS_LibelleSemaineB;
    ReinitialiserLibellesHoraire();
    RemplirLibelleHeures(0, H_Debut, TCustomTime::EncoderHeures(8, 0), false, false);
    F.Sequences.assign(FGrille->SequencesParJour(), TypeSequence());
    RemplirSequencesParDefaut();
}

void TParametresLibelle::AppliquerModification(uint32_t AOperation, TDictionnaireParametres& P) {
    uint32_t position = 0, place = 0, sortie = 0;
    TDateTime heure;
    bool b1 = false, b2 = false;
    String texte;
    switch (AOperation) {
    case opLibelleSemaineA:
        SetLibelleSemaineA(P.GetChaine(u""));
        break;
    case opLibelleSemaineB:
        SetLibelleSemaineB(P.GetChaine(u""));
        break;
    case opReinitialiserLibellesHoraire:
        ReinitialiserLibellesHoraire();
        break;
    case opHeureLibelleHoraire:
        if (P.TryGetCardinal(ClePosition, position) && P.TryGetCardinal(ClePlace, place) &&
            P.TryGetDateTime(CleHeure, heure) && PositionValide(position))
            SetHeureLibelleHoraire(TypePositionPlage(position), place, heure);
        break;
    case opAffichageHeureLibelleHoraire:
        if (P.TryGetCardinal(ClePosition, position) && P.TryGetCardinal(ClePlace, place) &&
            P.TryGetCardinal(u"HORAIRESORTIE", sortie) && P.TryGetBoolean(u"HORAIREVISIBLE", b1) &&
            PositionValide(position) && SortieValide(sortie))
            SetAffichageHeureLibelleHoraire(TypePositionPlage(position), place, b1, TypeSortie(sortie));
        break;
    case opRemplirLibelleHeures:
        if (P.TryGetCardinal(ClePlace, place) && P.TryGetCardinal(ClePosition, position) &&
            P.TryGetBoolean(u"HORAIREREPERCUTER", b1) && P.TryGetBoolean(u"HORAIREDEPUISSAISIE", b2) &&
            P.TryGetDateTime(CleHeure, heure) && PositionValide(position))
            RemplirLibelleHeures(place, TypePositionPlage(position), heure, b2, b1);
        break;
    case opStrLibelleHoraire:
        if (P.TryGetCardinal(ClePosition, position) && P.TryGetCardinal(ClePlace, place) &&
            P.TryGetChaine(u"HORAIRESTRHEURE", texte) && PositionValide(position))
            SetStrLibelleHoraire(TypePositionPlage(position), place, texte);
        break;
    case opStrSequence:
        SetStrSequence(P.GetCardinal(u"PL"), P.GetChaine(u"ST"));
        break;
    case opAffichageSequence: {
        place = P.GetCardinal(u"PL");
        sortie = P.GetCardinal(u"TS");
        b1 = P.GetBoolean(u"AF");
        if (SortieValide(sortie)) SetAffichageSequence(place, TypeSortie(sortie), b1);
        break;
    }
    case opRemplirSequencesParDefaut:
        RemplirSequencesParDefaut();
        break;
    default:
        break;
    }
}

// Getters -----------------------------------------------------------------------------------------

TDateTime TParametresLibelle::GetHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace) const {
    const TypeInfosLibelleHoraire* l = Libelle(APosition, APlace);
    return l ? l->Heure : TDateTime();
}

String TParametresLibelle::GetStrHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace) const {
    const TypeInfosLibelleHoraire* l = Libelle(APosition, APlace);
    return l ? l->StrHeure : String();
}

bool TParametresLibelle::GetAffichageHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace,
                                                         TypeSortie ATypeSortie) const {
    const TypeInfosLibelleHoraire* l = Libelle(APosition, APlace);
    return l && SortieValide(ATypeSortie) && l->AffichageHeure[ATypeSortie];
}

String TParametresLibelle::GetStrSequence(uint32_t APlace) const {
    return APlace < F.Sequences.size() ? F.Sequences[APlace].StrSequence : String();
}

bool TParametresLibelle::GetAffichageSequence(uint32_t APlace, TypeSortie ATypeSortie) const {
    return APlace < F.Sequences.size() && SortieValide(ATypeSortie) && F.Sequences[APlace].AffichageSequence[ATypeSortie];
}

bool TParametresLibelle::LibellesHoraireDefinis() const {
    return !F.LibellesHoraire[H_Debut].empty() && !F.LibellesHoraire[H_Fin].empty();
}

String TParametresLibelle::StrHeureFinPlace(uint32_t APlace) const {
    const uint32_t places = FGrille->PlacesParJour();
    if (APlace + 1 == places) return GetStrHeureLibelleHoraire(H_Fin, APlace);
    if (APlace == places) return APlace > 0 ? GetStrHeureLibelleHoraire(H_Fin, APlace - 1) : String();
    return GetStrHeureLibelleHoraire(H_Debut, APlace + 1);
}

String TParametresLibelle::StrHeureDebutPlace(uint32_t APlace) const {
    if (APlace == FGrille->PlacesParJour()) return APlace > 0 ? GetStrHeureLibelleHoraire(H_Fin, APlace - 1) : String();
    return GetStrHeureLibelleHoraire(H_Debut, APlace);
}

// Setters -----------------------------------------------------------------------------------------

void TParametresLibelle::SetLibelleSemaineA(const String& AValeur) {
    ModifierChaine(opLibelleSemaineA, F.LibelleSemaineA, AValeur);
}

void TParametresLibelle::SetLibelleSemaineB(const String& AValeur) {
    ModifierChaine(opLibelleSemaineB, F.LibelleSemaineB, AValeur);
}

void TParametresLibelle::ReinitialiserLibellesHoraire() {
    AvantModification();
    for (TypeLibellesHoraire& libelles : F.LibellesHoraire)
        libelles.assign(size_t(FGrille->PlacesParJour()) + 1, TypeInfosLibelleHoraire());
    Publier(opReinitialiserLibellesHoraire, TListeParametres{});
}

void TParametresLibelle::SetHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, TDateTime AHeure) {
    TypeInfosLibelleHoraire* l = Libelle(APosition, APlace);
    const String texte = HeureEnTexte(AHeure);
    if (!l || (l->Heure.Valeur == AHeure.Valeur && l->StrHeure == texte)) return;
    AvantModification();
    l->Heure = AHeure;
    l->StrHeure = texte;
    Publier(opHeureLibelleHoraire, {ParametreCardinal(uint32_t(APosition), ClePosition),
                                    ParametreCardinal(APlace, ClePlace), ParametreDateTime(AHeure, CleHeure)});
}

void TParametresLibelle::SetAffichageHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, bool AVisible,
                                                         TypeSortie ATypeSortie) {
    TypeInfosLibelleHoraire* l = Libelle(APosition, APlace);
    if (!l || !SortieValide(ATypeSortie) || !Changer(l->AffichageHeure[ATypeSortie], AVisible)) return;
    Publier(opAffichageHeureLibelleHoraire,
            {ParametreCardinal(uint32_t(APosition), ClePosition), ParametreCardinal(APlace, ClePlace),
             ParametreCardinal(uint32_t(ATypeSortie), u"HORAIRESORTIE"), ParametreBooleen(AVisible, u"HORAIREVISIBLE")});
}

void TParametresLibelle::Afficher(TypePositionPlage APosition, uint32_t APlace, bool AVisible) {
    SetAffichageHeureLibelleHoraire(APosition, APlace, AVisible, Ecran);
    SetAffichageHeureLibelleHoraire(APosition, APlace, AVisible, Imprimante);
}

void TParametresLibelle::RemplirLibelleHeures(uint32_t APlaceDebut, TypePositionPlage APositionPlage,
                                              TDateTime AHoraire, bool ADepuisSaisie, bool ARepercuter) {
    const uint32_t places = FGrille->PlacesParJour();
    if (ADepuisSaisie && (AHoraire == 0 || !ARepercuter)) {
        SetHeureLibelleHoraire(APositionPlage, APlaceDebut, AHoraire);
    } else if (ADepuisSaisie) {
        const double delta = AHoraire - GetHeureLibelleHoraire(APositionPlage, APlaceDebut);
        if (delta == 0) return;
        for (uint32_t p = APlaceDebut; p <= places; ++p) {
            if (p > APlaceDebut || APositionPlage == H_Debut)
                SetHeureLibelleHoraire(H_Debut, p, GetHeureLibelleHoraire(H_Debut, p) + delta);
            SetHeureLibelleHoraire(H_Fin, p, GetHeureLibelleHoraire(H_Fin, p) + delta);
        }
    } else {
        const double d = double(FGrille->DureePlace());
        const uint32_t s = FGrille->PlacesParSequence();
        const uint32_t finDP = FGrille->DemiPension().FFinDemiPension;
        const uint32_t h = s ? finDP % s : 0;
        for (uint32_t p = APlaceDebut, k = 0; p <= places; ++p, ++k) {
            if (s == 0) {
            } else if (FGrille->AvecHeuresPleinesApresMidi() && p >= finDP && h != 0) {
                Afficher(H_Debut, p, p % s == h);
                Afficher(H_Fin, p, (p + 1) % s == h);
                if (p == finDP && p > 0) SetAffichageHeureLibelleHoraire(H_Fin, p - 1, true, Imprimante);
            } else {
                Afficher(H_Debut, p, p % s == 0);
                Afficher(H_Fin, p, (p + 1) % s == 0);
            }
            SetHeureLibelleHoraire(H_Debut, p, AHoraire + k * d);
            SetHeureLibelleHoraire(H_Fin, p, AHoraire + (k + 1) * d);
        }
    }
    AvantModification();
    Publier(opRemplirLibelleHeures,
            {ParametreCardinal(APlaceDebut, ClePlace), ParametreCardinal(uint32_t(APositionPlage), ClePosition),
             ParametreBooleen(ARepercuter, u"HORAIREREPERCUTER"), ParametreBooleen(ADepuisSaisie, u"HORAIREDEPUISSAISIE"),
             ParametreDateTime(AHoraire, CleHeure)});
}

void TParametresLibelle::SetStrLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, const String& AStrHeure) {
    TypeInfosLibelleHoraire* l = Libelle(APosition, APlace);
    if (!l || !Changer(l->StrHeure, AStrHeure)) return;
    Publier(opStrLibelleHoraire, {ParametreCardinal(uint32_t(APosition), ClePosition),
                                  ParametreCardinal(APlace, ClePlace), ParametreString(AStrHeure, u"HORAIRESTRHEURE")});
}

void TParametresLibelle::SetStrSequence(uint32_t APlace, const String& AValeur) {
    if (APlace >= F.Sequences.size() || !Changer(F.Sequences[APlace].StrSequence, AValeur)) return;
    Publier(opStrSequence, {ParametreCardinal(APlace, u"PL"), ParametreString(AValeur, u"ST")});
}

void TParametresLibelle::SetAffichageSequence(uint32_t APlace, TypeSortie ATypeSortie, bool AValeur) {
    if (APlace >= F.Sequences.size() || !SortieValide(ATypeSortie) ||
        !Changer(F.Sequences[APlace].AffichageSequence[ATypeSortie], AValeur))
        return;
    Publier(opAffichageSequence, {ParametreCardinal(APlace, u"PL"), ParametreCardinal(uint32_t(ATypeSortie), u"TS"),
                                  ParametreBooleen(AValeur, u"AF")});
}

void TParametresLibelle::RemplirSequencesParDefaut() {
    AvantModification();
    // One name for each sequence of the grid, which may have changed since the names were laid.
    if (FGrille) F.Sequences.resize(FGrille->SequencesParJour());
    for (size_t i = 0; i < F.Sequences.size(); ++i) {
        F.Sequences[i].StrSequence = IntToStr(int64_t(i) + 1);
        F.Sequences[i].AffichageSequence[Ecran] = true;
        F.Sequences[i].AffichageSequence[Imprimante] = true;
    }
    Publier(opRemplirSequencesParDefaut, TListeParametres{});
}

void TParametresLibelle::ChargerSequences(const TSequenceDynArray& ASequences) {
    AvantModification();
    TSequenceDynArray sequences(FGrille->SequencesParJour());
    for (size_t i = 0; i < std::min(sequences.size(), ASequences.size()); ++i) sequences[i] = ASequences[i];
    F.Sequences = std::move(sequences);
}

void TParametresLibelle::ChargerLibelleHoraire(TypePositionPlage APosition, uint32_t APlace,
                                               const TypeInfosLibelleHoraire& AInfos) {
    if (TypeInfosLibelleHoraire* l = Libelle(APosition, APlace)) *l = AInfos;
}
