#include "data/settings/ParametresBrv_Configuration.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "foundation/calendar/MethodesCalendrier.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/DictionnaireParametres.h"
#include "foundation/text/ChainesRessources.h"

#include <algorithm>

TLX_CLASS_IMPL(TParametresConfiguration)

namespace {
TLX_RESOURCESTRING(ParametresBrv_Configuration, RS_CommentaireBase,
                   u"Ici, vous pouvez saisir un commentaire lié  à votre fichier.")

// The keys of the default service shape, in field order, with their fields.
struct TCleService {
    const char16_t* Cle;
    bool TypeParametresServiceParDefaut::*Champ;
};
constexpr TCleService ClesService[] = {
    {u"ASS", &TypeParametresServiceParDefaut::AvecSousServices},
    {u"AMSS", &TypeParametresServiceParDefaut::AvecMoyennesSousServices},
    {u"AMM", &TypeParametresServiceParDefaut::AvecMoyenneMatiere},
    {u"APSS", &TypeParametresServiceParDefaut::AppreciationParSousService},
    {u"PR", &TypeParametresServiceParDefaut::ProfResponsable},
    {u"APSSS", &TypeParametresServiceParDefaut::AfficherProfServiceSansSousServices},
    {u"APSME", &TypeParametresServiceParDefaut::AfficherProfServiceMonoEnseignant},
    {u"TPLR", &TypeParametresServiceParDefaut::ToutProfSurLigneResponsable},
    {u"PSM", &TypeParametresServiceParDefaut::ProfSousMatiere},
    {u"MSS", &TypeParametresServiceParDefaut::MatiereSousService},
    {u"MPSML", &TypeParametresServiceParDefaut::MatiereProfSurMemeLigne},
};

String Cle(const char16_t* AModele, int32_t ACreneau) {
    return Format(AModele, ACreneau);
}
} // namespace

TypeDomaine TypeParametresVerrouSemaines::DomaineACloturer(TDateTime APremiereDate, TDateTime ADebutAnnee,
                                                           TDateTime AFinAnnee) {
    TypeDomaine domaine;
    const TDateTime aujourdhui = Date();
    if (aujourdhui < ADebutAnnee) return domaine;
    const TDateTime d = std::min(double(aujourdhui), double(AFinAnnee));
    const int32_t semaine = TMethodesCalendrier::NumeroSemaine(d, APremiereDate, false);
    if (semaine > 1) domaine.AjouterIntervalle(1, uint32_t(semaine - 1));
    return domaine;
}

bool TParametresConfiguration::MemesValeurs(const TParametresBrv& AAutre) const {
    const auto* autre = dynamic_cast<const TParametresConfiguration*>(&AAutre);
    return autre && autre->F == F;
}

void TParametresConfiguration::InitialiserValeurs() {
    F = TValeurs();
    F.CommentaireBase = RS_CommentaireBase;
    F.TailleMaxDocJointEtablissement = 10240;
    F.CompresserFichierDeNotes = true;
    F.GestionFilieres = GestionFilieresParDefaut;
    F.CreneauxSuspensionImport = {TypeCreneauSuspensionImport{false, 1.0 / 3, 1.0 / 2},
                                  TypeCreneauSuspensionImport{false, 7.0 / 12, 3.0 / 4}};
    F.GestionEntrepriseActive = true;
    F.GestionAppelsNonFaits = true;
    F.ActivationParGenreRepas[RepasMidi] = true;
    F.ActivationParGenreRepas[RepasSoir] = false;
    F.DelaiDeconnexionAutomatique = 3600;
    F.TailleMinMotDePasse = 8;
}

void TParametresConfiguration::AppliquerModification(uint32_t AOperation, TDictionnaireParametres& P) {
    switch (AOperation) {
    case opGestionParEleves:
        SetGestionParEleves(P.GetBoolean(u""));
        break;
    case opAfficherSequences:
        SetAfficherSequences(P.GetBoolean(u""));
        break;
    case opDisciplineProfesseurAffichee:
        SetDisciplineProfesseurAffichee(P.GetBoolean(u""));
        break;
    case opCommentaireBase:
        SetCommentaireBase(P.GetChaine(u""));
        break;
    case opFichierRacineHTML:
        SetFichierRacineHTML(P.GetChaine(u""));
        break;
    case opVerrouSemaines: {
        TypeParametresVerrouSemaines verrou = F.VerrouSemaines;
        P.TryGetBoolean(u"ClotureAuto", verrou.FClotureAutomatique);
        P.TryGetDomaine(u"DomaineVerrou", verrou.FDomaineVerrouillage);
        SetVerrouSemaines(verrou);
        break;
    }
    case opNomFichierDOS:
        SetNomFichierDOS(P.GetBoolean(u""));
        break;
    case opCompresserFichierDeNotes:
        SetCompresserFichierDeNotes(P.GetBoolean(u""));
        break;
    case opGestionFilieres:
        SetGestionFilieres(P.GetBoolean(u""));
        break;
    case opSuspensionImport: {
        TDateTime date = F.DateFinSuspensionImport;
        TypeCreneauxSuspensionImport creneaux = F.CreneauxSuspensionImport;
        P.TryGetDateTime(u"DFSI", date);
        for (int32_t n = 1; n <= 2; ++n) {
            TypeCreneauSuspensionImport& c = creneaux[size_t(n - 1)];
            P.TryGetBoolean(Cle(u"SA%d", n), c.Active);
            P.TryGetDateTime(Cle(u"SD%d", n), c.HeureDebut);
            P.TryGetDateTime(Cle(u"SF%d", n), c.HeureFin);
        }
        SetSuspensionImport(date, creneaux);
        break;
    }
    case opNumeroCourrier:
        SetNumeroCourrier(P.GetCardinal(u""));
        break;
    case opGestionEntrepriseActive:
        SetGestionEntrepriseActive(P.GetBoolean(u""));
        break;
    case opGestionENTActive:
        SetGestionENTActive(P.GetBoolean(u""));
        break;
    case opGestionAppelsNonFaits:
        SetGestionAppelsNonFaits(P.GetBoolean(u""));
        break;
    case opActivationParGenreRepas: {
        TypeActivationParGenreRepas activation = F.ActivationParGenreRepas;
        P.TryGetBoolean(u"ADPM", activation[RepasMidi]);
        P.TryGetBoolean(u"ADPS", activation[RepasSoir]);
        SetActivationParGenreRepas(activation);
        break;
    }
    case opParametresServiceParDefaut: {
        TypeParametresServiceParDefaut service = F.ParametresServiceParDefaut;
        for (const TCleService& c : ClesService) P.TryGetBoolean(c.Cle, service.*c.Champ);
        SetParametresServiceParDefaut(service);
        break;
    }
    case opDeconnexionAutomatique: {
        bool activation = F.ActivationDeconnexionAutomatique;
        uint32_t delai = F.DelaiDeconnexionAutomatique;
        P.TryGetBoolean(u"DECO", activation);
        P.TryGetCardinal(u"DELAI", delai);
        SetDeconnexionAutomatique(activation, delai);
        break;
    }
    case opTailleMaxDocJointEtablissement:
        SetTailleMaxDocJointEtablissement(P.GetInteger(u""));
        break;
    case opVerrouillerCDTVises:
        SetVerrouillerCDTVises(P.GetBoolean(u""));
        break;
    case opSemainesCalendaires:
        SetSemainesCalendaires(P.GetBoolean(u""));
        break;
    case opGestionB2I:
        SetGestionB2I(P.GetBoolean(u""));
        break;
    case opGestionECTS:
        SetGestionECTS(P.GetBoolean(u""));
        break;
    case opMiseAJourBrevet:
        SetMiseAJourBrevet(P.GetBoolean(u""));
        break;
    case opTailleMinMotDePasse:
        SetTailleMinMotDePasse(P.GetInteger(u""));
        break;
    default:
        break;
    }
}

void TParametresConfiguration::SetVerrouSemaines(const TypeParametresVerrouSemaines& AValeur) {
    std::vector<ComPtr<ICustomParametre>> changes;
    if (AValeur.FClotureAutomatique != F.VerrouSemaines.FClotureAutomatique)
        changes.push_back(ParametreBooleen(AValeur.FClotureAutomatique, u"ClotureAuto"));
    if (!(AValeur.FDomaineVerrouillage == F.VerrouSemaines.FDomaineVerrouillage))
        changes.push_back(ParametreDomaine(AValeur.FDomaineVerrouillage, u"DomaineVerrou"));
    if (changes.empty()) return;
    AvantModification();
    F.VerrouSemaines = AValeur;
    Publier(opVerrouSemaines, changes);
}

void TParametresConfiguration::SetGestionFilieres(bool AValeur) {
    if (!Changer(F.GestionFilieres, AValeur)) return;
    Publier(opGestionFilieres, {ParametreBooleen(AValeur)});
    NotifierApresModification(u"FILIERE", &F.GestionFilieres);
}

void TParametresConfiguration::SetSuspensionImport(TDateTime ADateFin, const TypeCreneauxSuspensionImport& ACreneaux) {
    std::vector<ComPtr<ICustomParametre>> changes;
    if (ADateFin.Valeur != F.DateFinSuspensionImport.Valeur) changes.push_back(ParametreDateTime(ADateFin, u"DFSI"));
    for (int32_t n = 1; n <= 2; ++n) {
        const TypeCreneauSuspensionImport& nouveau = ACreneaux[size_t(n - 1)];
        const TypeCreneauSuspensionImport& ancien = F.CreneauxSuspensionImport[size_t(n - 1)];
        if (nouveau.Active != ancien.Active) changes.push_back(ParametreBooleen(nouveau.Active, Cle(u"SA%d", n)));
        if (nouveau.HeureDebut.Valeur != ancien.HeureDebut.Valeur)
            changes.push_back(ParametreDateTime(nouveau.HeureDebut, Cle(u"SD%d", n)));
        if (nouveau.HeureFin.Valeur != ancien.HeureFin.Valeur)
            changes.push_back(ParametreDateTime(nouveau.HeureFin, Cle(u"SF%d", n)));
    }
    if (changes.empty()) return;
    AvantModification();
    F.DateFinSuspensionImport = ADateFin;
    F.CreneauxSuspensionImport = ACreneaux;
    Publier(opSuspensionImport, changes);
}

void TParametresConfiguration::SetActivationParGenreRepas(const TypeActivationParGenreRepas& AValeur) {
    std::vector<ComPtr<ICustomParametre>> changes;
    if (AValeur[RepasMidi] != F.ActivationParGenreRepas[RepasMidi])
        changes.push_back(ParametreBooleen(AValeur[RepasMidi], u"ADPM"));
    if (AValeur[RepasSoir] != F.ActivationParGenreRepas[RepasSoir])
        changes.push_back(ParametreBooleen(AValeur[RepasSoir], u"ADPS"));
    if (changes.empty()) return;
    AvantModification();
    F.ActivationParGenreRepas = AValeur;
    Publier(opActivationParGenreRepas, changes);
}

bool TParametresConfiguration::GetActivationGestionRepas(TypeGenreRepasEleve AGenreRepas) const {
    return uint32_t(AGenreRepas) <= uint32_t(RepasSoir) && F.ActivationParGenreRepas[AGenreRepas];
}

void TParametresConfiguration::SetActivationGestionRepas(TypeGenreRepasEleve AGenreRepas, bool AActive) {
    if (uint32_t(AGenreRepas) > uint32_t(RepasSoir)) return;
    TypeActivationParGenreRepas activation = F.ActivationParGenreRepas;
    activation[AGenreRepas] = AActive;
    SetActivationParGenreRepas(activation);
}

void TParametresConfiguration::SetParametresServiceParDefaut(const TypeParametresServiceParDefaut& AValeur) {
    std::vector<ComPtr<ICustomParametre>> changes;
    for (const TCleService& c : ClesService)
        if (AValeur.*c.Champ != F.ParametresServiceParDefaut.*c.Champ)
            changes.push_back(ParametreBooleen(AValeur.*c.Champ, c.Cle));
    if (changes.empty()) return;
    AvantModification();
    F.ParametresServiceParDefaut = AValeur;
    Publier(opParametresServiceParDefaut, changes);
}

void TParametresConfiguration::SetDeconnexionAutomatique(bool AActivation, uint32_t ADelai) {
    std::vector<ComPtr<ICustomParametre>> changes;
    if (AActivation != F.ActivationDeconnexionAutomatique) changes.push_back(ParametreBooleen(AActivation, u"DECO"));
    if (ADelai != F.DelaiDeconnexionAutomatique) changes.push_back(ParametreCardinal(ADelai, u"DELAI"));
    if (changes.empty()) return;
    AvantModification();
    F.ActivationDeconnexionAutomatique = AActivation;
    F.DelaiDeconnexionAutomatique = ADelai;
    Publier(opDeconnexionAutomatique, changes);
    NotifierApresModification(u"DECONNEXION", &F.ActivationDeconnexionAutomatique);
}

void TParametresConfiguration::SetTailleMaxDocJointEtablissement(int32_t AValeur) {
    if (ModifierInteger(opTailleMaxDocJointEtablissement, F.TailleMaxDocJointEtablissement, AValeur))
        NotifierApresModification(u"TAILLEMAXDOCJOINTETABLISSEMENT", &F.TailleMaxDocJointEtablissement);
}

void TParametresConfiguration::SetSemainesCalendaires(bool AValeur) {
    if (ModifierBooleen(opSemainesCalendaires, F.SemainesCalendaires, AValeur))
        NotifierApresModification(u"SEMAINESCALENDAIRES", &F.SemainesCalendaires);
}

void TParametresConfiguration::SetTailleMinMotDePasse(int32_t AValeur) {
    if (ModifierInteger(opTailleMinMotDePasse, F.TailleMinMotDePasse, AValeur))
        NotifierApresModification(u"MDP", &F.TailleMinMotDePasse);
}

void TParametresConfiguration::MettreAJourSemainesClotureesSiClotureAutomatique() {
    if (!F.VerrouSemaines.FClotureAutomatique || !FAnnee) return;
    TypeParametresVerrouSemaines verrou = F.VerrouSemaines;
    verrou.FDomaineVerrouillage =
        (verrou.FDomaineVerrouillage + TypeParametresVerrouSemaines::DomaineACloturer(
                                           FAnnee->DateDebutPremiereSemaine(), FAnnee->PremiereDate(),
                                           FAnnee->DerniereDate())) *
        CDomainePlein;
    SetVerrouSemaines(verrou);
}
