#include "engine/violations/AssouplissementsViolations.h"

#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "engine/client/RoutinesClient.h"
#include "engine/constraints/Contrainte.h"
#include "engine/grid/ValeursIntermediaires.h"
#include "engine/grid/ValeursPlacesAssouplies.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "engine/resources/WinProfesseur.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"
#include "queries/disponibilite/RequetesContraintes.h"
#include "queries/eleves/RequetesRessource.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationAssouplissementMatiereRessource.h"

#include <algorithm>

TypeModifierAssouplissementMatiere G_ModifierAssouplissementMatiere = &ModifierAssouplissementMatiere;
std::unique_ptr<TJeuDAssouplissements> G_JeuDAssouplissements;

namespace {

// The limits of a teacher or a class (a class part as its class); all 0 for any other genre.
TypeContraintesRessource LimitesDeRessource(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
    TypeContraintesRessource c{};
    if (AGenre == Professeur || AGenre == Classe || AGenre == PartieDivision)
        ABase->RequetesContraintes()->ContraintesRessource(AGenre, ANumero, c);
    return c;
}

// The low byte of a limit, as the stored deltas take it.
int8_t OctetBasLimite(uint32_t AValeur) {
    return int8_t(uint8_t(AValeur));
}
int8_t MoinsOctet(int32_t A, int32_t B) {
    return int8_t(uint8_t(A - B));
}

bool DiagnosticDansPlage(TypeDiagnostic ADiagnostic, TypeDiagnostic ADebut, TypeDiagnostic AFin) {
    return ADiagnostic >= ADebut && ADiagnostic <= AFin;
}

bool EstDiagnosticIncompatibilite(TypeDiagnostic ADiagnostic) {
    return DiagnosticDansPlage(ADiagnostic, DiagMatieresIncompatiblesJournee,
                               DiagMatieresIncompatiblesDeuxJours);
}
bool EstDiagnosticMaxHoraireMatiere(TypeDiagnostic ADiagnostic) {
    return DiagnosticDansPlage(ADiagnostic, DiagMaximumHoraireMatiereJourneeAB,
                               DiagMaximumHoraireMatiereMatinOuSoirQ);
}

bool LireContrainteMatiereViolee(TBaseXiBrv* ABase, uint32_t ANumero,
                                 TypeContrainteMatiereClasse& AContrainte) {
    AContrainte = {};
    return ANumero != 0 && ABase->XiContrainteMatiereClasse()->TryLireArticle(ANumero, AContrainte);
}

// The letter of a part of the day; nil for a part without a label.
const char16_t* LettrePlageViolation(TypePlageViolation APlage) {
    switch (APlage) {
    case pvMatin:
        return u"M";
    case pvSoir:
        return u"S";
    case pvMatinOuSoir:
        return u"K";
    case pvJournee:
        return u"J";
    default:
        return nullptr;
    }
}

TypeDeltaSeuilViolation DeltaEnPlaces(int8_t APlacesSupp, bool ARespecte) {
    TypeDeltaSeuilViolation d{};
    d.FPlacesSupp = APlacesSupp;
    d.FRespecte = ARespecte;
    return d;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Simple threshold

void TAssouplissementSeuilSimple::MettreSeuilParDefaut(bool AForcer) {
    if (AForcer || Seuil1() == 0) SetPlus(1);
}

String TAssouplissementSeuilSimple::StrSeuilPlus() const {
    return IntToStr(Seuil1());
}

void TAssouplissementSeuilSimple::AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADeltaSeuil) const {
    ADeltaSeuil.FPlacesSupp = MoinsOctet(ADeltaSeuil.FPlacesSupp, Seuil1());
    ADeltaSeuil.FRespecte = ADeltaSeuil.FPlacesSupp <= 0;
}

bool TAssouplissementSeuilSimple::CalculerReincrement(uint32_t ASemaine, uint32_t APlace, bool AForcee,
                                                      const TViolable* AViolable, int32_t& AIncrement) const {
    if (TAssouplissement::CalculerReincrement(ASemaine, APlace, AForcee, AViolable, AIncrement)) return true;
    if (!AViolable || !AViolable->ValeursIntermediairesResponsable) return false;
    const int32_t x = AViolable->ValeursIntermediairesResponsable->ValeurDepassement(ASemaine, APlace);
    const int32_t seuil = Seuil1();
    if (seuil < x) return false;
    AIncrement = seuil - x + 1;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Subjects

TypeDeltaSeuilViolation
TAssouplissementMatieres::DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                           const TypeQuantiteViolation& AQuantite) const {
    const TypeDiagnostic diag = AIdentite.FDiagnostic;
    int8_t supp = AQuantite.Places();
    if (EstDiagnosticIncompatibilite(diag)) {
        supp = MoinsOctet(AQuantite.Places(), 1);
    } else if (EstDiagnosticMaxHoraireMatiere(diag)) {
        TypeContrainteMatiereClasse c;
        LireContrainteMatiereViolee(FBase, AIdentite.FNumeroContrainteMatiere, c);
        supp = MoinsOctet(AQuantite.Places(), OctetBasLimite(c.MaxHeures));
    }
    return DeltaEnPlaces(supp, supp <= 0);
}

String TAssouplissementMatieres::StrSeuilNormal(const TypeIdentiteViolation& AIdentite) const {
    const TypeDiagnostic diag = AIdentite.FDiagnostic;
    if (diag == DiagSuccessionMatiere) return u"0";
    if (EstDiagnosticIncompatibilite(diag)) return u"1";
    if (EstDiagnosticMaxHoraireMatiere(diag)) {
        TypeContrainteMatiereClasse c;
        LireContrainteMatiereViolee(FBase, AIdentite.FNumeroContrainteMatiere, c);
        if (c.Incompatibilite == MaxHDemiJournee) return u"DJ" + UIntToStr(c.MaxHeures);
        if (c.Incompatibilite == MaxHJournee) return u"J" + UIntToStr(c.MaxHeures);
        return u"!BUG!";
    }
    return TAssouplissementSeuilSimple::StrSeuilNormal(AIdentite);
}

bool TAssouplissementMatieres::ConditionEnPlus(const TypeIdentiteViolation& AIdViolation) const {
    const TypeDiagnostic diag = AIdViolation.FDiagnostic;
    const bool matiere =
        DiagnosticDansPlage(diag, DiagSuccessionMatiere, DiagMatieresIncompatiblesDeuxJours) ||
        EstDiagnosticMaxHoraireMatiere(diag) || diag == DiagOrdreHebdo ||
        diag == DiagEnchainementImposeJournee || diag == DiagEnchainementImposeDemiJournee;
    if (!matiere) return true;
    TypeContrainteMatiereClasse c;
    LireContrainteMatiereViolee(FBase, AIdViolation.FNumeroContrainteMatiere, c);
    return MatiereAssouplieRessource(AIdViolation.FGenreRessource, AIdViolation.FNumeroRessource,
                                     c.NumeroMatiere1) &&
           MatiereAssouplieRessource(AIdViolation.FGenreRessource, AIdViolation.FNumeroRessource,
                                     c.NumeroMatiere2);
}

bool TAssouplissementMatieres::MatiereAssouplieRessource(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                                         uint32_t ANumeroMatiere) const {
    uint32_t classe = ANumeroRessource;
    if (AGenre == PartieDivision) {
        TXiPartieDeClasse* parties = FBase->XiPartieDeClasse();
        if (ANumeroRessource == 0 || !parties->Existe(ANumeroRessource)) return false;
        classe = parties->GetNumeroClasse(ANumeroRessource);
    }
    return FBase->XiRelationAssouplissementMatiereRessource()->ExisteRelaxation(FDiagnostic, Classe, classe,
                                                                                ANumeroMatiere);
}

void TAssouplissementMatieres::AjouterMatieres(uint32_t AClasse, std::span<const uint32_t> AMatieres) const {
    ModifierMatieres(AClasse, AMatieres, true);
}

void TAssouplissementMatieres::EnleverMatieres(uint32_t AClasse, std::span<const uint32_t> AMatieres) const {
    ModifierMatieres(AClasse, AMatieres, false);
}

void TAssouplissementMatieres::ModifierMatieres(uint32_t AClasse, std::span<const uint32_t> AMatieres,
                                                bool AAssoupli) const {
    if (AMatieres.empty()) return;
    if (!G_ModifierAssouplissementMatiere)
        throw Exception(u"Service des assouplissements de matières indisponible");
    for (uint32_t matiere : AMatieres)
        if (!G_ModifierAssouplissementMatiere(FDiagnostic, Classe, AClasse, matiere, AAssoupli))
            throw Exception(u"Modification de l'assouplissement d'une matière refusée");
}

// ---------------------------------------------------------------------------------------------
// Maximum hours of a resource

TypeDeltaSeuilViolation
TAssouplissementMaxHoraireRessource::DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                                      const TypeQuantiteViolation& AQuantite) const {
    const TypeContraintesRessource c =
        LimitesDeRessource(FBase, AIdentite.FGenreRessource, AIdentite.FNumeroRessource);
    int32_t limite = 0;
    switch (AIdentite.FPlage) {
    case pvMatin:
        limite = OctetBasLimite(c.MaxHeuresMatin);
        break;
    case pvSoir:
        limite = OctetBasLimite(c.MaxHeuresApresMidi);
        break;
    case pvMatinOuSoir:
        limite = OctetBasLimite(c.MaxHeuresMatin) + OctetBasLimite(c.MaxHeuresApresMidi);
        break;
    case pvJournee:
        limite = OctetBasLimite(c.MaxHeuresParJour);
        break;
    default:
        break;
    }
    const int8_t supp = MoinsOctet(AQuantite.Places(), limite);
    return DeltaEnPlaces(supp, supp < 1);
}

String TAssouplissementMaxHoraireRessource::StrSeuilNormal(const TypeIdentiteViolation& AIdentite) const {
    const TypeContraintesRessource c =
        LimitesDeRessource(FBase, AIdentite.FGenreRessource, AIdentite.FNumeroRessource);
    switch (AIdentite.FPlage) {
    case pvMatin:
        return u"M" + UIntToStr(c.MaxHeuresMatin);
    case pvSoir:
        return u"S" + UIntToStr(c.MaxHeuresApresMidi);
    case pvMatinOuSoir:
        return u"K" + UIntToStr(uint64_t(c.MaxHeuresMatin) + c.MaxHeuresApresMidi);
    case pvJournee:
        return u"J" + UIntToStr(c.MaxHeuresParJour);
    default:
        return u"!BUG!";
    }
}

// ---------------------------------------------------------------------------------------------
// Pedagogical weights

namespace {

// The limit in places of a part of the day, in full.
int64_t LimitePoidsEnPlaces(TBaseXiBrv* ABase, TypePlageViolation APlage) {
    const int64_t p = ABase->ParametresGrille()->PlacesParSequence();
    const TypeInfosPoids& poids = ABase->ParametresCalculateur()->Valeurs().InfosPoids;
    switch (APlage) {
    case pvMatin:
        return p * poids.LimiteMatin;
    case pvSoir:
        return p * poids.LimiteApMidi;
    case pvMatinOuSoir:
        return p * (int64_t(poids.LimiteMatin) + poids.LimiteApMidi);
    case pvJournee:
        return p * poids.LimiteJournee;
    default:
        return p;
    }
}

} // namespace

TypeDeltaSeuilViolation
TAssouplissementPoidsPedagogiques::DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                                    const TypeQuantiteViolation& AQuantite) const {
    const int8_t limite = int8_t(uint8_t(LimitePoidsEnPlaces(FBase, AIdentite.FPlage)));
    const int8_t supp = MoinsOctet(AQuantite.Places(), limite);
    return DeltaEnPlaces(supp, supp <= 0);
}

String TAssouplissementPoidsPedagogiques::StrSeuilNormal(const TypeIdentiteViolation& AIdentite) const {
    const char16_t* lettre = LettrePlageViolation(AIdentite.FPlage);
    if (!lettre) return u"!BUG!";
    return lettre + IntToStr(LimitePoidsEnPlaces(FBase, AIdentite.FPlage));
}

bool TAssouplissementPoidsPedagogiques::CalculerReincrement(uint32_t ASemaine, uint32_t APlace, bool AForcee,
                                                            const TViolable* AViolable,
                                                            int32_t& AIncrement) const {
    if (TAssouplissementSeuilSimple::CalculerReincrement(ASemaine, APlace, AForcee, AViolable, AIncrement))
        return true;
    const auto* mere =
        AViolable ? dynamic_cast<const TContrainteIndirecte*>(AViolable->ContrainteMere()) : nullptr;
    int32_t x = 0;
    if (mere)
        for (size_t i = 0; TValeursIntermediaires* vi = mere->ValeursIntermediairesNumero(i); ++i)
            x = std::max(x, vi->ValeurDepassement(ASemaine, APlace));
    if (Seuil1() < x) return false;
    AIncrement = 1;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Guaranteed free time slot

void TAssouplissementPLG::MettreSeuilParDefaut(bool AForcer) {
    if (AForcer || Seuil1() == 0) SetMoinsDemiJourneesLibres(1);
}

String TAssouplissementPLG::StrSeuilPlus() const {
    return IntToStr(Seuil1());
}

String TAssouplissementPLG::StrSeuilNormal(const TypeIdentiteViolation& AIdentite) const {
    const TypeContraintesRessource c = LimitesDeRessource(FBase, Professeur, AIdentite.FNumeroRessource);
    String texte = u"J" + UIntToStr(c.JoursLibresGarantis) + u"DJ" + UIntToStr(c.DemiJoursLibresGarantis);
    const TypeJoursSemaine& ignores = FBase->ParametresCalculateur()->Valeurs().JourneesAIgnorer;
    String jours;
    for (TypeJourSemaine j = 0; j <= 6; ++j)
        if (ignores.Contains(j)) jours += (jours.empty() ? u"" : u",") + UIntToStr(j);
    if (!jours.empty()) texte += u" (sauf " + jours + u") ";
    return texte;
}

TypeDeltaSeuilViolation TAssouplissementPLG::DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                                              const TypeQuantiteViolation& AQuantite) const {
    const TypeContraintesRessource c = LimitesDeRessource(FBase, Professeur, AIdentite.FNumeroRessource);
    const TParametresGrille& grille = *FBase->ParametresGrille();
    const TypeDemiJoursLibres& libres = grille.JoursLibres();
    const TypeJoursSemaine& ignores = FBase->ParametresCalculateur()->Valeurs().JourneesAIgnorer;
    const uint32_t dernier = std::min<uint32_t>(grille.JoursParSemaineMoins1(), 6);
    int8_t d = OctetBasLimite(c.JoursLibresGarantis), h = OctetBasLimite(c.DemiJoursLibresGarantis);
    bool choisi[7] = {};
    const auto vide = [&](uint32_t j) {
        const TypeTotauxDemiJours t = AQuantite.DemiJours(TypeJourViole(j));
        return t.TotalMatin == 0 && t.TotalMidi == 0 && t.TotalSoir == 0;
    };
    // Days whose half-days the grid leaves free are taken first, full working days last.
    for (uint32_t k = 0; k <= 2 && d >= 1; ++k)
        for (uint32_t j = 0; j <= dernier && d >= 1; ++j) {
            const uint32_t n = (libres[Matin][j] ? 0 : 1) + (libres[ApresMidi][j] ? 0 : 1);
            if (n == k && !ignores.Contains(TypeJourSemaine(j)) && vide(j)) {
                d = MoinsOctet(d, 1);
                choisi[j] = true;
            }
        }
    for (uint32_t j = 0; j <= dernier; ++j) {
        if (choisi[j]) continue;
        const TypeTotauxDemiJours t = AQuantite.DemiJours(TypeJourViole(j));
        const bool m = !libres[Matin][j] && t.TotalMatin == 0;
        const bool s = !libres[ApresMidi][j] && t.TotalSoir == 0;
        if (m) h = MoinsOctet(h, 1);
        if (s) h = MoinsOctet(h, 1);
        // A lunch course cuts a free day into a single free half-day.
        if (m && s && t.TotalMidi >= 1) h = MoinsOctet(h, -1);
    }
    TypeDeltaSeuilViolation delta{};
    delta.FPLG.FNbJoursHorsGarantie = d;
    delta.FPLG.FNbDemiJoursHorsGarantie = h;
    delta.FRespecte = d <= 0 && h <= 0;
    return delta;
}

void TAssouplissementPLG::AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADeltaSeuil) const {
    auto& plg = ADeltaSeuil.FPLG;
    for (int32_t i = 0; i < Seuil1(); ++i) {
        if (plg.FNbJoursHorsGarantie <= 0) {
            plg.FNbDemiJoursHorsGarantie = MoinsOctet(plg.FNbDemiJoursHorsGarantie, 1);
        } else {
            // A missing free day becomes a missing free half-day.
            plg.FNbJoursHorsGarantie = MoinsOctet(plg.FNbJoursHorsGarantie, 1);
            plg.FNbDemiJoursHorsGarantie = MoinsOctet(plg.FNbDemiJoursHorsGarantie, -1);
        }
    }
    ADeltaSeuil.FRespecte = plg.FNbJoursHorsGarantie <= 0 && plg.FNbDemiJoursHorsGarantie <= 0;
}

// ---------------------------------------------------------------------------------------------
// Guaranteed shortened days

void TAssouplissementJEG::MettreSeuilParDefaut(bool AForcer) {
    if (AForcer || Seuil1() == 0) SetMoinsDemiJoursEcourtesGarantis(1);
}

String TAssouplissementJEG::StrSeuilPlus() const {
    return IntToStr(Seuil1());
}

String TAssouplissementJEG::StrSeuilNormal(const TypeIdentiteViolation& AIdentite) const {
    TypeGenreRessource genre = AIdentite.FGenreRessource;
    uint32_t numero = AIdentite.FNumeroRessource;
    if (genre == PartieDivision) {
        TXiPartieDeClasse* parties = FBase->XiPartieDeClasse();
        if (numero == 0 || !parties->Existe(numero)) return {};
        genre = Classe;
        numero = parties->GetNumeroClasse(numero);
    }
    if (numero == 0) return {};
    if (genre == Professeur) {
        TXiProfesseur* table = FBase->XiProfesseur();
        if (!table->Existe(numero)) return {};
        TSauvegardeCourant garde(table);
        table->GestionCourant()->Acceder(numero);
        return TexteJoursEcourtesProfesseur();
    }
    if (genre == Classe) {
        TXiClasse* table = FBase->XiClasse();
        if (!table->Existe(numero)) return {};
        TSauvegardeCourant garde(table);
        table->GestionCourant()->Acceder(numero);
        return TexteJoursEcourtesClasse();
    }
    return {};
}

TypeDeltaSeuilViolation TAssouplissementJEG::DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                                              const TypeQuantiteViolation& AQuantite) const {
    const TypeContraintesRessource c =
        LimitesDeRessource(FBase, AIdentite.FGenreRessource, AIdentite.FNumeroRessource);
    int8_t a = 0, b = 0;
    if (c.JoursEcourtesAuPlusTotGarantis != 0 && c.NombreHeuresEcourteesAuPlusTot != 0)
        a = OctetBasLimite(c.JoursEcourtesAuPlusTotGarantis);
    if (c.JoursEcourtesAuPlusTardGarantis != 0 && c.NombreHeuresEcourteesAuPlusTard != 0)
        b = OctetBasLimite(c.JoursEcourtesAuPlusTardGarantis);
    const uint32_t dernier = std::min<uint32_t>(FBase->ParametresGrille()->JoursParSemaineMoins1(), 6);
    for (uint32_t j = 0; j <= dernier; ++j) {
        const TypeTotauxLimitesAuPlus t = AQuantite.LimitesAuPlus(TypeJourViole(j));
        if (t.TotalAuPlusTot == 0) a = MoinsOctet(a, 1);
        if (t.TotalAuPlusTard == 0) b = MoinsOctet(b, 1);
    }
    TypeDeltaSeuilViolation delta{};
    delta.FJEG.FNbJoursHorsGarantieAuPlusTot = a;
    delta.FJEG.FNbJoursHorsGarantieAuPlusTard = b;
    delta.FRespecte = a <= 0 && b <= 0;
    return delta;
}

void TAssouplissementJEG::AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADeltaSeuil) const {
    auto& jeg = ADeltaSeuil.FJEG;
    if (jeg.FNbJoursHorsGarantieAuPlusTot > 0 || jeg.FNbJoursHorsGarantieAuPlusTard > 0)
        for (int32_t i = 0; i < Seuil1(); ++i) {
            if (jeg.FNbJoursHorsGarantieAuPlusTard < jeg.FNbJoursHorsGarantieAuPlusTot)
                jeg.FNbJoursHorsGarantieAuPlusTot = MoinsOctet(jeg.FNbJoursHorsGarantieAuPlusTot, 1);
            else if (jeg.FNbJoursHorsGarantieAuPlusTard > 0)
                jeg.FNbJoursHorsGarantieAuPlusTard = MoinsOctet(jeg.FNbJoursHorsGarantieAuPlusTard, 1);
        }
    ADeltaSeuil.FRespecte = jeg.FNbJoursHorsGarantieAuPlusTot <= 0 && jeg.FNbJoursHorsGarantieAuPlusTard <= 0;
}

// ---------------------------------------------------------------------------------------------
// Worked half-days

namespace {

constexpr uint32_t cSansMaximumDemiJournees = 8;

} // namespace

void TAssouplissementDJT::MettreSeuilParDefaut(bool AForcer) {
    if (AForcer || (Seuil1() == 0 && Seuil2() == 0)) SetPlusMatinEtSoir(1, 1);
}

String TAssouplissementDJT::StrSeuilPlus() const {
    return Format(u"m%d/s%d", Seuil1(), Seuil2());
}

String TAssouplissementDJT::StrSeuilNormal(const TypeIdentiteViolation& AIdentite) const {
    const TypeContraintesRessource c =
        LimitesDeRessource(FBase, AIdentite.FGenreRessource, AIdentite.FNumeroRessource);
    String texte;
    if (c.MaxMatinsTravailles != cSansMaximumDemiJournees) texte += u"M" + UIntToStr(c.MaxMatinsTravailles);
    if (c.MaxApresMidisTravailles != cSansMaximumDemiJournees)
        texte += u"S" + UIntToStr(c.MaxApresMidisTravailles);
    if (c.TravailEnDemiJournee) texte += u"JP0";
    return texte;
}

TypeDeltaSeuilViolation TAssouplissementDJT::DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                                              const TypeQuantiteViolation& AQuantite) const {
    int32_t nM = 0, nS = 0, nL = 0, nJ = 0;
    for (TypeJourViole j = 0; j < 7; ++j) {
        const TypeTotauxDemiJours t = AQuantite.DemiJours(j);
        if (t.TotalMatin > 0) ++nM;
        if (t.TotalSoir > 0) ++nS;
        if (t.TotalMatin == 0 && t.TotalSoir == 0 && t.TotalMidi > 0) ++nL;
        if (t.TotalMatin > 0 && t.TotalSoir > 0) ++nJ;
    }
    const TypeContraintesRessource c =
        LimitesDeRessource(FBase, AIdentite.FGenreRessource, AIdentite.FNumeroRessource);
    const int32_t maxM = OctetBasLimite(c.MaxMatinsTravailles),
                  maxS = OctetBasLimite(c.MaxApresMidisTravailles);
    TypeDeltaSeuilViolation delta{};
    auto& djt = delta.FDJT;
    djt.FDeltaMatinsTravailles = MoinsOctet(nM, maxM);
    if (djt.FDeltaMatinsTravailles > 0 && c.MaxMatinsTravailles == cSansMaximumDemiJournees)
        djt.FDeltaMatinsTravailles = 0;
    djt.FDeltaSoirsTravailles = MoinsOctet(nS, maxS);
    if (djt.FDeltaSoirsTravailles > 0 && c.MaxApresMidisTravailles == cSansMaximumDemiJournees)
        djt.FDeltaSoirsTravailles = 0;
    djt.FDeltaDemiJoursTravailles = MoinsOctet(nM + nS + nL, maxM + maxS);
    djt.FDeltaJoursPleinsTravailles = c.TravailEnDemiJournee ? int8_t(nJ) : int8_t(0);
    delta.FRespecte = djt.FDeltaMatinsTravailles <= 0 && djt.FDeltaSoirsTravailles <= 0 &&
                      djt.FDeltaDemiJoursTravailles <= 0 && djt.FDeltaJoursPleinsTravailles <= 0;
    return delta;
}

void TAssouplissementDJT::AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADeltaSeuil) const {
    auto& djt = ADeltaSeuil.FDJT;
    const int8_t s1 = Seuil1(), s2 = Seuil2();
    djt.FDeltaMatinsTravailles = MoinsOctet(djt.FDeltaMatinsTravailles, s1);
    djt.FDeltaSoirsTravailles = MoinsOctet(djt.FDeltaSoirsTravailles, s2);
    djt.FDeltaDemiJoursTravailles = MoinsOctet(djt.FDeltaDemiJoursTravailles, int8_t(uint8_t(s1 + s2)));
    djt.FDeltaJoursPleinsTravailles = MoinsOctet(djt.FDeltaJoursPleinsTravailles, std::max(s1, s2));
    ADeltaSeuil.FRespecte = djt.FDeltaMatinsTravailles <= 0 && djt.FDeltaSoirsTravailles <= 0 &&
                            djt.FDeltaDemiJoursTravailles <= 0 && djt.FDeltaJoursPleinsTravailles <= 0;
}

// ---------------------------------------------------------------------------------------------
// Occupation peak of a room

TypeDeltaSeuilViolation
TPseudoAssouplissementPicOccupation::DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                                      const TypeQuantiteViolation& AQuantite) const {
    const int32_t occurrences =
        FBase->RequetesRessource()->NombreDOccurences(AIdentite.FGenreRessource, AIdentite.FNumeroRessource);
    const int8_t supp = MoinsOctet(AQuantite.Places(), occurrences);
    return DeltaEnPlaces(supp, supp < 1);
}

// ---------------------------------------------------------------------------------------------
// The engine's set and grid

namespace {

template <class T>
void AjouterAssouplissement(std::vector<std::unique_ptr<TAssouplissement>>& AListe, TBaseXiBrv* ABase,
                            TypeGenreAssouplissement AGenre, TypeDiagnostic ADiagnostic,
                            const TypeGenresRessource& AGenres) {
    AListe.push_back(std::make_unique<T>(ABase, AGenre, ADiagnostic, AGenres, CDomainePlein));
}

} // namespace

void CreerJeuDAssouplissementsEtGrille(TBaseXiBrv* ABase) {
    const TypeGenresRessource prof{Professeur}, classes{Classe, PartieDivision}, salles{Salle};
    std::vector<std::unique_ptr<TAssouplissement>> liste;
    liste.reserve(12);
    AjouterAssouplissement<TAssouplissementMaxHoraireRessource>(liste, ABase, aspMaxHoraireProf,
                                                                DiagMaximumHoraireRessourceJourneeAB, prof);
    AjouterAssouplissement<TAssouplissementMaxHoraireRessource>(
        liste, ABase, aspMaxHoraireClasse, DiagMaximumHoraireRessourceJourneeAB, classes);
    AjouterAssouplissement<TAssouplissementPLG>(liste, ABase, aspPlageLibreGarantie, DiagPlageHoraireGarantie,
                                                prof);
    AjouterAssouplissement<TAssouplissementDJT>(liste, ABase, aspDemiJourneesTravailleesProf,
                                                DiagDemiJourneeTravaillee, prof);
    AjouterAssouplissement<TAssouplissementDJT>(liste, ABase, aspDemiJourneesTravailleesClasse,
                                                DiagDemiJourneeTravaillee, classes);
    AjouterAssouplissement<TAssouplissementMatieres>(liste, ABase, aspSuccessionMatiere,
                                                     DiagSuccessionMatiere, classes);
    AjouterAssouplissement<TAssouplissementMatieres>(liste, ABase, aspMatieresIncompatiblesJournees,
                                                     DiagMatieresIncompatiblesJournee, classes);
    AjouterAssouplissement<TAssouplissementMatieres>(liste, ABase, aspMaxHoraireMatiereAB,
                                                     DiagMaximumHoraireMatiereJourneeAB, classes);
    AjouterAssouplissement<TAssouplissementPoidsPedagogiques>(liste, ABase, aspPoidsPedagogiqueJournee,
                                                              DiagPoidsPedagogiquesJournee, classes);
    AjouterAssouplissement<TAssouplissementJEG>(liste, ABase, aspJoursEcourtesGarantisProf,
                                                DiagJoursEcourtesGarantis, prof);
    AjouterAssouplissement<TAssouplissementJEG>(liste, ABase, aspJoursEcourtesGarantisClasse,
                                                DiagJoursEcourtesGarantis, classes);
    liste.push_back(std::make_unique<TPseudoAssouplissementPicOccupation>(ABase, DiagPicOccupation, salles,
                                                                          CDomainePlein));
    auto jeu = std::make_unique<TJeuDAssouplissements>(std::move(liste));

    TValeursPlacesAssouplies::ViderReservesValeursIntermediaires();
    // The previous grid goes first; the new one is made on the new set before the old set is
    // freed, so that no grid ever points at a freed set.
    G_ValeursPlaces.reset();
    TypeInfoGrilleCalcul info;
    ABase->ParametresGrille()->GetInfoGrilleCalcul(info);
    G_ValeursPlaces = std::make_unique<TValeursPlacesAssouplies>(info, jeu.get());
    G_JeuDAssouplissements = std::move(jeu);
}

void LibererJeuDAssouplissementsEtGrille() {
    // Each variable is nil before its object goes.
    std::unique_ptr<TJeuDAssouplissements> jeu = std::move(G_JeuDAssouplissements);
    jeu.reset();
    TValeursPlacesAssouplies::ViderReservesValeursIntermediaires();
    std::unique_ptr<TValeursPlaces> grille = std::move(G_ValeursPlaces);
    grille.reset();
}
