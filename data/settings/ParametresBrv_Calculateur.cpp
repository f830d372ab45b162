#include "data/settings/ParametresBrv_Calculateur.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "foundation/serialisation/CustomParametre.h"
#include "foundation/serialisation/DictionnaireParametres.h"

#include <optional>

TLX_CLASS_IMPL(TParametresCalculateur)

namespace {

// A value that a change carries for an enumeration; none when out of range.
template <class E>
std::optional<E> Ordinal(int64_t AValeur) {
    if (AValeur < int64_t(TEnumInfo<E>::Min) || AValeur > int64_t(TEnumInfo<E>::Max)) return std::nullopt;
    return E(AValeur);
}

} // namespace

bool TParametresCalculateur::MemesValeurs(const TParametresBrv& AAutre) const {
    const auto* autre = dynamic_cast<const TParametresCalculateur*>(&AAutre);
    return autre && autre->F == F;
}

void TParametresCalculateur::InitialiserValeurs() {
    TypeParametresSelonPays pays;
    InitialiserParametresSelonPays(pays);
    F.OptionsCalcul = pays.OptionsCalculDef;
    F.OptionsCalcul[DemiHeureStupide] = 0;
    F.RegrouperAutourDemiPension = pays.RegrouperAutourDemiPensionDef;
    F.OptionsCalculQuinzaines.Clear();
    F.InfosPoids = TypeInfosPoids();
    F.InfosPoids.LimiteMax = 10 * (FGrille ? FGrille->SequencesParJour() : 0);
    F.JourneesAIgnorer.Clear();
    F.RepartitionServicesDP = true;
    F.RegroupementRencontres = {rrResponsables};
    F.MaxContraintesParRessource = 0;
    F.Assouplissements = TypeTableauAssouplissements{};
    F.ViolationsActives = false;
    F.EtalerCoursSurSemaine_Optim = pays.EtalerCoursSurSemaineDef;
    for (TypeListePrioOptim& liste : F.PrioritesOptimisation) liste = {tcoDJLibres, tcoTrous, tcoIsoles};
}

void TParametresCalculateur::AppliquerModification(uint32_t AOperation, TDictionnaireParametres& P) {
    switch (AOperation) {
    case opOptionCalcul:
        if (const auto genre = Ordinal<TypeGenreOption>(P.GetCardinal(u"GR")))
            SetOptionCalcul(*genre, P.GetInteger(u"VL"));
        break;
    case opOptionMultiCalcul: {
        const int32_t critere = P.GetInteger(u"CR");
        if (critere < 1 || critere > int32_t(NombreCriteresMultiCalcul)) break;
        TypeBornesMultiCalcul b = F.OptionsMultiCalcul[size_t(critere - 1)];
        P.TryGetInteger(u"DB", b.Debut);
        P.TryGetInteger(u"FN", b.Fin);
        P.TryGetInteger(u"PS", b.Pas);
        SetOptionMultiCalcul(uint32_t(critere), b.Debut, b.Pas, b.Fin);
        break;
    }
    case opRegrouperAutourDemiPension:
        SetRegrouperAutourDemiPension(P.GetBoolean(u""));
        break;
    case opOptionsCalculQuinzaines:
        SetOptionsCalculQuinzaines(TMethodesOptionsCalculQuinzaines::CardinalEnEnsemble(P.GetCardinal(u"")));
        break;
    case opInfosPoids: {
        TypeInfosPoids infos = F.InfosPoids;
        P.TryGetCardinal(u"MAX", infos.LimiteMax);
        P.TryGetCardinal(u"MAT", infos.LimiteMatin);
        P.TryGetCardinal(u"JR", infos.LimiteJournee);
        P.TryGetCardinal(u"AM", infos.LimiteApMidi);
        SetInfosPoids(infos);
        break;
    }
    case opJourneesAIgnorer:
        SetJourneesAIgnorer(TMethodesJoursSemaine::CardinalEnEnsemble(P.GetCardinal(u"")));
        break;
    case opRepartitionServicesDP:
        SetRepartitionServicesDP(P.GetBoolean(u""));
        break;
    case opRegroupementRencontres:
        SetRegroupementRencontres(TMethodesRegroupementRencontre::CardinalEnEnsemble(P.GetCardinal(u"")));
        break;
    case opMaxContraintesParRessource:
        SetMaxContraintesParRessource(P.GetCardinal(u""));
        break;
    case opIndispANePasAppliquer:
        SetIndispANePasAppliquer(TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(P.GetInt64(u"")));
        break;
    case opAssouplissement: {
        const auto genre = Ordinal<TypeGenreAssouplissement>(P.GetCardinal(u"GR"));
        if (!genre) break;
        TypeAssouplissement a = F.Assouplissements[*genre];
        int32_t entier;
        P.TryGetBoolean(u"AC", a.Actif);
        if (P.TryGetInteger(u"NB", entier)) a.NbViolations = uint8_t(entier);
        if (P.TryGetInteger(u"S1", entier)) a.Seuil1 = int8_t(entier);
        if (P.TryGetInteger(u"S2", entier)) a.Seuil2 = int8_t(entier);
        SetAssouplissement(*genre, a);
        break;
    }
    case opViolationsActives:
        SetViolationsActives(P.GetBoolean(u""));
        break;
    case opEtalerCoursSurSemaineOptim:
        SetEtalerCoursSurSemaineOptim(P.GetBoolean(u""));
        break;
    case opAutoriserDepassementSeuils:
        SetAutoriserDepassementSeuils(P.GetBoolean(u""));
        break;
    case opPrioritesOptimisation: {
        const auto type = Ordinal<TypeTypeOptim>(P.GetInteger(u"GO"));
        if (!type) break;
        TypeListePrioOptim liste = F.PrioritesOptimisation[*type];
        const char16_t* cles[] = {u"P1", u"P2", u"P3"};
        for (size_t i = 0; i < liste.size(); ++i) {
            int32_t valeur;
            if (!P.TryGetInteger(cles[i], valeur)) continue;
            if (const auto choix = Ordinal<TypeChoixOptim>(uint8_t(valeur))) liste[i] = *choix;
        }
        SetPrioritesOptimisation(*type, liste);
        break;
    }
    default:
        break;
    }
}

void TParametresCalculateur::SetOptionCalcul(TypeGenreOption AGenre, int32_t AValeur) {
    if (!Changer(F.OptionsCalcul[AGenre], AValeur)) return;
    Publier(opOptionCalcul, {ParametreCardinal(uint32_t(AGenre), u"GR"), ParametreInteger(AValeur, u"VL")});
}

void TParametresCalculateur::SetOptionsCalcul(const TypeOptions& AOptions) {
    for (const TypeGenreOption genre : TEnumInfo<TypeGenreOption>::Valeurs) SetOptionCalcul(genre, AOptions[genre]);
}

void TParametresCalculateur::SetOptionMultiCalcul(uint32_t ACritere, int32_t ADebut, int32_t APas, int32_t AFin) {
    if (ACritere < 1 || ACritere > NombreCriteresMultiCalcul) return;
    TypeBornesMultiCalcul& b = F.OptionsMultiCalcul[ACritere - 1];
    std::vector<ComPtr<ICustomParametre>> valeurs{ParametreInteger(int32_t(ACritere), u"CR")};
    if (ADebut != b.Debut) valeurs.push_back(ParametreInteger(ADebut, u"DB"));
    if (AFin != b.Fin) valeurs.push_back(ParametreInteger(AFin, u"FN"));
    if (APas != b.Pas) valeurs.push_back(ParametreInteger(APas, u"PS"));
    if (valeurs.size() == 1) return;
    AvantModification();
    b = {ADebut, AFin, APas};
    Publier(opOptionMultiCalcul, valeurs);
}

void TParametresCalculateur::SetOptionsMultiCalcul(const TypeOptionsMultiCalcul& ABornes) {
    for (uint32_t critere = 1; critere <= NombreCriteresMultiCalcul; ++critere) {
        const TypeBornesMultiCalcul& b = ABornes[critere - 1];
        SetOptionMultiCalcul(critere, b.Debut, b.Pas, b.Fin);
    }
}

void TParametresCalculateur::SetOptionsCalculQuinzaines(const TypeOptionsCalculQuinzaines& AValeur) {
    if (Changer(F.OptionsCalculQuinzaines, AValeur))
        Publier(opOptionsCalculQuinzaines, {ParametreCardinal(TMethodesOptionsCalculQuinzaines::EnsembleEnCardinal(AValeur))});
}

void TParametresCalculateur::SetInfosPoids(const TypeInfosPoids& AInfos) {
    std::vector<ComPtr<ICustomParametre>> valeurs;
    const TypeInfosPoids& p = F.InfosPoids;
    if (AInfos.LimiteMax != p.LimiteMax) valeurs.push_back(ParametreCardinal(AInfos.LimiteMax, u"MAX"));
    if (AInfos.LimiteMatin != p.LimiteMatin) valeurs.push_back(ParametreCardinal(AInfos.LimiteMatin, u"MAT"));
    if (AInfos.LimiteJournee != p.LimiteJournee) valeurs.push_back(ParametreCardinal(AInfos.LimiteJournee, u"JR"));
    if (AInfos.LimiteApMidi != p.LimiteApMidi) valeurs.push_back(ParametreCardinal(AInfos.LimiteApMidi, u"AM"));
    if (valeurs.empty()) return;
    AvantModification();
    F.InfosPoids = AInfos;
    Publier(opInfosPoids, valeurs);
}

void TParametresCalculateur::SetJourneesAIgnorer(const TypeJoursSemaine& AValeur) {
    if (Changer(F.JourneesAIgnorer, AValeur))
        Publier(opJourneesAIgnorer, {ParametreCardinal(TMethodesJoursSemaine::EnsembleEnCardinal(AValeur))});
}

void TParametresCalculateur::SetRegroupementRencontres(const TypeRegroupementRencontre& AValeur) {
    if (Changer(F.RegroupementRencontres, AValeur))
        Publier(opRegroupementRencontres, {ParametreCardinal(TMethodesRegroupementRencontre::EnsembleEnCardinal(AValeur))});
}

void TParametresCalculateur::SetIndispANePasAppliquer(const TypeDiagnostics& AValeur) {
    if (Changer(F.IndispANePasAppliquer, AValeur))
        Publier(opIndispANePasAppliquer, {ParametreInt64(TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(AValeur))});
}

void TParametresCalculateur::SetAssouplissement(TypeGenreAssouplissement AGenre, const TypeAssouplissement& AValeur) {
    TypeAssouplissement& a = F.Assouplissements[AGenre];
    std::vector<ComPtr<ICustomParametre>> valeurs{ParametreCardinal(uint32_t(AGenre), u"GR")};
    if (AValeur.Actif != a.Actif) valeurs.push_back(ParametreBooleen(AValeur.Actif, u"AC"));
    if (AValeur.NbViolations != a.NbViolations) valeurs.push_back(ParametreInteger(AValeur.NbViolations, u"NB"));
    if (AValeur.Seuil1 != a.Seuil1) valeurs.push_back(ParametreInteger(AValeur.Seuil1, u"S1"));
    if (AValeur.Seuil2 != a.Seuil2) valeurs.push_back(ParametreInteger(AValeur.Seuil2, u"S2"));
    if (valeurs.size() == 1) return;
    AvantModification();
    a = AValeur;
    Publier(opAssouplissement, valeurs);
}

void TParametresCalculateur::SetPrioritesOptimisation(TypeTypeOptim AType, const TypeListePrioOptim& AListe) {
    TypeListePrioOptim& liste = F.PrioritesOptimisation[AType];
    std::vector<ComPtr<ICustomParametre>> valeurs{ParametreInteger(int32_t(AType), u"GO")};
    const char16_t* cles[] = {u"P1", u"P2", u"P3"};
    for (size_t i = 0; i < liste.size(); ++i)
        if (AListe[i] != liste[i]) valeurs.push_back(ParametreInteger(int32_t(AListe[i]), cles[i]));
    if (valeurs.size() == 1) return;
    AvantModification();
    liste = AListe;
    Publier(opPrioritesOptimisation, valeurs);
}

void TParametresCalculateur::AppliquerEtalementCoursSurSemaine(bool AActif) {
    TypeParametresSelonPays pays;
    InitialiserParametresSelonPays(pays);
    if (AActif == pays.OptionsSecondairesEtalementCours.EtatCoche) {
        SetOptionCalcul(Regroupement, pays.OptionsSecondairesEtalementCours.Regroupement);
        SetOptionCalcul(JourneeLibre, pays.OptionsSecondairesEtalementCours.JourneeLibre);
    } else {
        SetOptionCalcul(Regroupement, pays.OptionsCalculDef[Regroupement]);
        SetOptionCalcul(JourneeLibre, pays.OptionsCalculDef[JourneeLibre]);
    }
}
