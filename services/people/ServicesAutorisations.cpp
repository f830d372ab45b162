#include "services/people/ServicesAutorisations.h"

#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_AutorisationPersonnel.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_PrecisionDroit.h"
#include "tables/people/TableBrv_Professeur.h"

#include <string_view>

TLX_CLASS_IMPL(TServiceAutorisationPersonnel)
TLX_CLASS_IMPL(TServiceAutorisationProfesseur)

namespace {

// The rights a mode receives when input is allowed again: absences, school life and
// competences back to the defaults of a new profile; the pupil, punishment and information
// rights stay as they were.
void RemettreDroitsParDefautAutorisation(TypeRubriqueAutorisation& ARubrique,
                                         TypeModeConnectionPersonnel AMode) {
    ARubrique.AutAbsence = {};
    ARubrique.AutVieEtablissement = {};
    ARubrique.AutCompetence = {};
    ARubrique.AutAbsence.AutoriserSaisie_FeuilleAppel = true;
    ARubrique.AutVieEtablissement.ConsulterActualites = true;
    if (AMode == MCP_Varenta) {
        ARubrique.AutAbsence.AutoriserSaisie_Absence = true;
        ARubrique.AutAbsence.AutoriserSaisie_AbsenceRepas = true;
    }
}

// The competence access opens or closes every pillar with it; closing it also takes the
// evaluation rights.
void DonnerAccesCompetences(AutorisationsPersonnel::TypeAutorisationCompetencePersonnel& A, bool AValeur) {
    A.AccesCompetences = A.AccesPilier1 = A.AccesPilier2 = A.AccesPilier3 = A.AccesPilier4 = A.AccesPilier5 =
        A.AccesPilier6 = A.AccesPilier7 = A.AccesPilierPerso = AValeur;
    if (!AValeur) A.SaisirEvaluations = A.ValiderItems = A.ValiderCompetences = false;
}

} // namespace

// Staff profiles ----------------------------------------------------------------------------

TXiAutorisationPersonnel* TServiceAutorisationPersonnel::Table() const {
    return Base()->XiAutorisationPersonnel();
}

void TServiceAutorisationPersonnel::DeclarerProxies() {
    TXiAutorisationPersonnel* t = Table();
    std::vector<TParametreArticle> articles = {
        {u"CreerSurModele", u"AAutorisationPersonnel", t, true},
        {u"CreerSurModele", u"ANumeroCree", t},
        {u"Creer", u"ANumeroCree", t},
        {u"Modifier", u"AAutorisationPersonnel", t, true},
        {u"SupprimerTableau", u"ATableauAutorisationsPersonnel.Elements", t},
    };
    const TDeclarationService& d = IServiceAutorisationPersonnel::Declaration();
    for (const TDeclarationMethode& m : d.Methodes) {
        const std::u16string_view nom = m.Nom;
        if (nom != u"CreerSurModele" && nom != u"Creer" && nom != u"SupprimerTableau")
            articles.push_back({m.Nom, u"ANumeroAutorisationPersonnel", t});
    }
    EnregistrerService(d, TypesDeClientPersonnes, articles);
}

void TServiceAutorisationPersonnel::CreerSurModele(TypeAutorisationPersonnel& AAutorisationPersonnel,
                                                   uint32_t& ANumeroCree) {
    ANumeroCree = Table()->CreerArticle(AAutorisationPersonnel);
}

void TServiceAutorisationPersonnel::Creer(const String& ALibelle, uint32_t& ANumeroCree) {
    TypeAutorisationPersonnel p{};
    Table()->RemplirArticleDefaut(p);
    p.Libelle = ALibelle;
    CreerSurModele(p, ANumeroCree);
}

void TServiceAutorisationPersonnel::Modifier(uint32_t ANumeroAutorisationPersonnel,
                                             TypeAutorisationPersonnel& AAutorisationPersonnel) {
    TypeAutorisationPersonnel actuel;
    Table()->LireArticle(ANumeroAutorisationPersonnel, actuel);
    AAutorisationPersonnel.Ident = actuel.Ident;
    Table()->ModifierArticle(ANumeroAutorisationPersonnel, AAutorisationPersonnel);
}

void TServiceAutorisationPersonnel::ModifierLibelle(uint32_t ANumeroAutorisationPersonnel,
                                                    const String& ALibelle) {
    VerifierModificationAutorisee(Table(), ANumeroAutorisationPersonnel);
    TypeAutorisationPersonnel p;
    Table()->LireArticle(ANumeroAutorisationPersonnel, p);
    p.Libelle = ALibelle;
    Table()->ModifierArticle(ANumeroAutorisationPersonnel, p);
}

void TServiceAutorisationPersonnel::ModifierRubrique(
    uint32_t ANumero, TypeModeConnectionPersonnel AMode,
    const std::function<void(TypeRubriqueAutorisation&)>& AModifier) {
    // The mode indexes the profile's rubrics: one a peer sent beyond them would write past the row.
    VerifierEnumeration(AMode, MCP_Net);
    TypeAutorisationPersonnel p;
    Table()->LireArticle(ANumero, p);
    AModifier(p.Autorisations[AMode]);
    Table()->ModifierArticle(ANumero, p);
}

void TServiceAutorisationPersonnel::ModifierSaisieAutorisee(uint32_t ANumeroAutorisationPersonnel,
                                                            TypeModeConnectionPersonnel AModeConnection,
                                                            bool ASaisieAutorisee) {
    ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection, [&](TypeRubriqueAutorisation& r) {
        if (ASaisieAutorisee) {
            r.SaisieAutorisee = true;
            RemettreDroitsParDefautAutorisation(r, AModeConnection);
        } else {
            r = {}; // no input: every right of the mode goes
        }
    });
}

void TServiceAutorisationPersonnel::ModifierAutEleve_ConsultationTrombinoscope(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AAutoriserConsultationTrombinoscope) {
    ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                     [v = AAutoriserConsultationTrombinoscope](TypeRubriqueAutorisation& r) {
                         r.AutEleve.ConsulterTrombinoscope = v;
                     });
}
void TServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserSaisieAbsence(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AAutoriserSaisieAbsence) {
    ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                     [v = AAutoriserSaisieAbsence](TypeRubriqueAutorisation& r) {
                         auto& a = r.AutAbsence;
                         a.AutoriserSaisie_Absence = v;
                         if (!v) {
                             a.ModifierMotifs_Absence = false;
                             a.AutoriserSaisie_AbsenceRepas = false;
                             a.AutoriserSaisie_AbsenceInternat = false;
                         }
                     });
}
void TServiceAutorisationPersonnel::ModifierAutAbsence_ConsulterAbsence(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AConsulterAbsence) {
    ModifierRubrique(
        ANumeroAutorisationPersonnel, AModeConnection,
        [v = AConsulterAbsence](TypeRubriqueAutorisation& r) { r.AutAbsence.ConsulterAbsence = v; });
}
void TServiceAutorisationPersonnel::ModifierAutAbsence_ConsulterDispense(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AConsulterDispense) {
    ModifierRubrique(
        ANumeroAutorisationPersonnel, AModeConnection,
        [v = AConsulterDispense](TypeRubriqueAutorisation& r) { r.AutAbsence.ConsulterDispense = v; });
}
void TServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserSaisie_Dispense(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AAutoriserSaisieDispense) {
    ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                     [v = AAutoriserSaisieDispense](TypeRubriqueAutorisation& r) {
                         r.AutAbsence.AutoriserSaisie_Dispense = v;
                     });
}
void TServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserSaisieDecompteRepasAPreparer(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AAutoriserSaisieDecompteRepasAPreparer) {
    ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                     [v = AAutoriserSaisieDecompteRepasAPreparer](TypeRubriqueAutorisation& r) {
                         r.AutAbsence.AutoriserSaisieDecompteRepasAPreparer = v;
                     });
}
void TServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserSaisieAbsencesDemiPension(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AAutoriserSaisieAbsencesDemiPension) {
    ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                     [v = AAutoriserSaisieAbsencesDemiPension](TypeRubriqueAutorisation& r) {
                         r.AutAbsence.AutoriserSaisieAbsencesDemiPension = v;
                     });
}
void TServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserSaisie_FeuilleAppel(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AAutoriserSaisieFeuilleAppel) {
    ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                     [v = AAutoriserSaisieFeuilleAppel](TypeRubriqueAutorisation& r) {
                         auto& a = r.AutAbsence;
                         a.AutoriserSaisie_FeuilleAppel = v;
                         if (!v) a.SaisieSimplifiee_FeuilleAppel = false;
                     });
}
void TServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserSaisie_Suivi(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AAutoriserSaisieSuivi) {
    ModifierRubrique(
        ANumeroAutorisationPersonnel, AModeConnection,
        [v = AAutoriserSaisieSuivi](TypeRubriqueAutorisation& r) { r.AutAbsence.AutoriserSaisie_Suivi = v; });
}
void TServiceAutorisationPersonnel::ModifierAutAbsence_SaisieSimplifiee(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool ASaisieSimplifiee) {
    ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                     [v = ASaisieSimplifiee](TypeRubriqueAutorisation& r) {
                         r.AutAbsence.SaisieSimplifiee_FeuilleAppel = v;
                     });
}
void TServiceAutorisationPersonnel::ModifierAutAbsence_ModifierMotifs(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AModifierMotifs) {
    ModifierRubrique(
        ANumeroAutorisationPersonnel, AModeConnection,
        [v = AModifierMotifs](TypeRubriqueAutorisation& r) { r.AutAbsence.ModifierMotifs_Absence = v; });
}
void TServiceAutorisationPersonnel::ModifierAutAbsence_ModifierAbsencesRepas(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AModifierAbsencesRepas) {
    ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                     [v = AModifierAbsencesRepas](TypeRubriqueAutorisation& r) {
                         r.AutAbsence.AutoriserSaisie_AbsenceRepas = v;
                     });
}
void TServiceAutorisationPersonnel::ModifierAutAbsence_ModifierAbsencesInternat(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AModifierAbsencesInternat) {
    ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                     [v = AModifierAbsencesInternat](TypeRubriqueAutorisation& r) {
                         r.AutAbsence.AutoriserSaisie_AbsenceInternat = v;
                     });
}
void TServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserEnvoiCourrier(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AAutoriserEnvoiCourrier) {
    ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                     [v = AAutoriserEnvoiCourrier](TypeRubriqueAutorisation& r) {
                         r.AutAbsence.AutoriserEnvoi_Courrier = v;
                     });
}
void TServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserEnvoiSMS(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AAutoriserEnvoiSMS) {
    ModifierRubrique(
        ANumeroAutorisationPersonnel, AModeConnection,
        [v = AAutoriserEnvoiSMS](TypeRubriqueAutorisation& r) { r.AutAbsence.AutoriserEnvoi_SMS = v; });
}
void TServiceAutorisationPersonnel::ModifierAutCompetence_AccesCompetences(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AAccesCompetences) {
    ModifierRubrique(
        ANumeroAutorisationPersonnel, AModeConnection,
        [v = AAccesCompetences](TypeRubriqueAutorisation& r) { DonnerAccesCompetences(r.AutCompetence, v); });
}
void TServiceAutorisationPersonnel::ModifierAutCompetence_AccesPilier1(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection, bool AAccesPilier1) {
    ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                     [v = AAccesPilier1](TypeRubriqueAutorisation& r) {
                         r.AutCompetence.AccesPilier1 = v;
                         if (v) r.AutCompetence.AccesCompetences = true;
                     });
}
void TServiceAutorisationPersonnel::ModifierAutCompetence_AccesPilier2(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection, bool AAccesPilier2) {
    ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                     [v = AAccesPilier2](TypeRubriqueAutorisation& r) {
                         r.AutCompetence.AccesPilier2 = v;
                         if (v) r.AutCompetence.AccesCompetences = true;
                     });
}
void TServiceAutorisationPersonnel::ModifierAutCompetence_AccesPilier3(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection, bool AAccesPilier3) {
    ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                     [v = AAccesPilier3](TypeRubriqueAutorisation& r) {
                         r.AutCompetence.AccesPilier3 = v;
                         if (v) r.AutCompetence.AccesCompetences = true;
                     });
}
void TServiceAutorisationPersonnel::ModifierAutCompetence_AccesPilier4(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection, bool AAccesPilier4) {
    ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                     [v = AAccesPilier4](TypeRubriqueAutorisation& r) {
                         r.AutCompetence.AccesPilier4 = v;
                         if (v) r.AutCompetence.AccesCompetences = true;
                     });
}
void TServiceAutorisationPersonnel::ModifierAutCompetence_AccesPilier5(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection, bool AAccesPilier5) {
    ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                     [v = AAccesPilier5](TypeRubriqueAutorisation& r) {
                         r.AutCompetence.AccesPilier5 = v;
                         if (v) r.AutCompetence.AccesCompetences = true;
                     });
}
void TServiceAutorisationPersonnel::ModifierAutCompetence_AccesPilier6(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection, bool AAccesPilier6) {
    ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                     [v = AAccesPilier6](TypeRubriqueAutorisation& r) {
                         r.AutCompetence.AccesPilier6 = v;
                         if (v) r.AutCompetence.AccesCompetences = true;
                     });
}
void TServiceAutorisationPersonnel::ModifierAutCompetence_AccesPilier7(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection, bool AAccesPilier7) {
    ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                     [v = AAccesPilier7](TypeRubriqueAutorisation& r) {
                         r.AutCompetence.AccesPilier7 = v;
                         if (v) r.AutCompetence.AccesCompetences = true;
                     });
}
void TServiceAutorisationPersonnel::ModifierAutCompetence_AccesPilierPerso(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AAccesPilierPerso) {
    ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                     [v = AAccesPilierPerso](TypeRubriqueAutorisation& r) {
                         r.AutCompetence.AccesPilierPerso = v;
                         if (v) r.AutCompetence.AccesCompetences = true;
                     });
}
void TServiceAutorisationPersonnel::ModifierAutCompetence_SaisirEvaluations(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool ASaisirEvaluations) {
    ModifierRubrique(
        ANumeroAutorisationPersonnel, AModeConnection,
        [v = ASaisirEvaluations](TypeRubriqueAutorisation& r) { r.AutCompetence.SaisirEvaluations = v; });
}
void TServiceAutorisationPersonnel::ModifierAutCompetence_ValiderItems(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection, bool AValiderItems) {
    ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                     [v = AValiderItems](TypeRubriqueAutorisation& r) { r.AutCompetence.ValiderItems = v; });
}
void TServiceAutorisationPersonnel::ModifierAutCompetence_ValiderCompetences(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AValiderCompetences) {
    ModifierRubrique(
        ANumeroAutorisationPersonnel, AModeConnection,
        [v = AValiderCompetences](TypeRubriqueAutorisation& r) { r.AutCompetence.ValiderCompetences = v; });
}
void TServiceAutorisationPersonnel::ModifierAutPunition_ConsulterRetenuesEtTIG(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AConsulterRetenuesEtTIG) {
    ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                     [v = AConsulterRetenuesEtTIG](TypeRubriqueAutorisation& r) {
                         r.AutPunition.ConsulterRetenuesEtTIG = v;
                     });
}
void TServiceAutorisationPersonnel::ModifierAutVieEtablissement_ConsulterActualites(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AConsulterActualites) {
    ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                     [v = AConsulterActualites](TypeRubriqueAutorisation& r) {
                         auto& a = r.AutVieEtablissement;
                         a.ConsulterActualites = v;
                         if (!v) a.SaisirActualites = false;
                     });
}
void TServiceAutorisationPersonnel::ModifierAutVieEtablissement_SaisirActualites(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool ASaisirActualites) {
    ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                     [v = ASaisirActualites](TypeRubriqueAutorisation& r) {
                         auto& a = r.AutVieEtablissement;
                         a.SaisirActualites = v;
                         if (v) a.ConsulterActualites = true;
                     });
}
void TServiceAutorisationPersonnel::ModifierAutVieEtablissement_ConsulterMenus(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AConsulterMenus) {
    ModifierRubrique(
        ANumeroAutorisationPersonnel, AModeConnection,
        [v = AConsulterMenus](TypeRubriqueAutorisation& r) { r.AutVieEtablissement.ConsulterMenus = v; });
}
void TServiceAutorisationPersonnel::ModifierAutVieEtablissement_ConsulterAgenda(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AConsulterAgenda) {
    ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                     [v = AConsulterAgenda](TypeRubriqueAutorisation& r) {
                         auto& a = r.AutVieEtablissement;
                         a.ConsulterAgenda = v;
                         if (!v) a.UniquementMesEvenements = false;
                     });
}
void TServiceAutorisationPersonnel::ModifierAutVieEtablissement_ModifierAgendas(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AModifierAgendas) {
    ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                     [v = AModifierAgendas](TypeRubriqueAutorisation& r) {
                         auto& a = r.AutVieEtablissement;
                         a.AutoriserSaisieAgendas = v;
                         if (v) a.ConsulterAgenda = true;
                     });
}
void TServiceAutorisationPersonnel::ModifierAutVieEtablissement_UniquementMesEvenements(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AUniquementMesEvenements) {
    ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                     [v = AUniquementMesEvenements](TypeRubriqueAutorisation& r) {
                         r.AutVieEtablissement.UniquementMesEvenements = v;
                     });
}
void TServiceAutorisationPersonnel::ModifierAutInfos_ModifierFichePersonnel(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AModifierFichePersonnel) {
    ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                     [v = AModifierFichePersonnel](TypeRubriqueAutorisation& r) {
                         r.AutInfos.ModifierFichePersonnel = v;
                     });
}
void TServiceAutorisationPersonnel::ModifierAutInfos_EstAutoriseAEnvoyerMailEtablissement(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AEstAutoriseAEnvoyerMailEtablissement) {
    ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                     [v = AEstAutoriseAEnvoyerMailEtablissement](TypeRubriqueAutorisation& r) {
                         r.AutInfos.EstAutoriseAEnvoyerMailEtablissement = v;
                     });
}
void TServiceAutorisationPersonnel::ModifierAutInfos_EstAutoriseATelechargerClient(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AEstAutoriseATelechargerClient) {
    ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                     [v = AEstAutoriseATelechargerClient](TypeRubriqueAutorisation& r) {
                         r.AutInfos.EstAutoriseATelechargerClient = v;
                     });
}

void TServiceAutorisationPersonnel::Supprimer(uint32_t ANumeroAutorisationPersonnel) {
    TXiAutorisationPersonnel* t = Table();
    VerifierSuppressionAutorisee(t, ANumeroAutorisationPersonnel);
    EnTransaction([&] {
        t->VerifierArticle(ANumeroAutorisationPersonnel, false);
        const std::vector<uint32_t> personnels =
            Base()->XiPersonnel()->NumerosPersonnelsDeLAutorisation(ANumeroAutorisationPersonnel);
        if (!personnels.empty()) {
            ComPtr<IServicePersonnel> service;
            GetServicePersonnel(GetListeProxiesServices(), service);
            const uint32_t predefini = t->NumeroProfilParDefaut();
            for (uint32_t n : personnels) service->ModifierAutorisation(n, predefini);
        }
        t->Supprimer(ANumeroAutorisationPersonnel);
    });
}

ComPtr<IResultat>
TServiceAutorisationPersonnel::SupprimerTableau(std::span<const uint32_t> ATableauAutorisationsPersonnel,
                                                TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Table(), true, ATableauAutorisationsPersonnel, AOption, CT_ToutesExceptions,
                           [&](uint32_t n) { Supprimer(n); });
}

// Teacher profiles --------------------------------------------------------------------------

TXiAutorisationProfesseur* TServiceAutorisationProfesseur::Table() const {
    return Base()->XiAutorisationProfesseur();
}

void TServiceAutorisationProfesseur::DeclarerProxies() {
    TXiAutorisationProfesseur* t = Table();
    std::vector<TParametreArticle> articles = {
        {u"CreerSurModele", u"AAutorisationProfesseur", t, true},
        {u"CreerSurModele", u"ANumeroCree", t},
        {u"ModifierSurModele", u"AAutorisationProfesseur", t, true},
        {u"SupprimerTableau", u"ATableauAutorisationsProfesseur.Elements", t},
    };
    for (const char16_t* m :
         {u"ModifierSurModele", u"ModifierLibelle", u"ModifierOptionsDeconnexionAutomatique",
          u"ModifierOngletPublie", u"Supprimer"})
        articles.push_back({m, u"ANumeroAutorisationProfesseur", t});
    EnregistrerService(IServiceAutorisationProfesseur::Declaration(), TypesDeClientPersonnes, articles);
}

void TServiceAutorisationProfesseur::CreerSurModele(TypeAutorisationProfesseur& AAutorisationProfesseur,
                                                    uint32_t& ANumeroCree) {
    ANumeroCree = Table()->CreerArticle(AAutorisationProfesseur);
}

void TServiceAutorisationProfesseur::ModifierSurModele(uint32_t ANumeroAutorisationProfesseur,
                                                       TypeAutorisationProfesseur& AAutorisationProfesseur) {
    Table()->ModifierArticle(ANumeroAutorisationProfesseur, AAutorisationProfesseur);
}

void TServiceAutorisationProfesseur::ModifierProfil(
    uint32_t ANumero, const std::function<void(TypeAutorisationProfesseur&)>& AModifier) {
    TypeAutorisationProfesseur p;
    Table()->LireArticle(ANumero, p);
    AModifier(p);
    Table()->ModifierArticle(ANumero, p);
}

void TServiceAutorisationProfesseur::ModifierLibelle(uint32_t ANumeroAutorisationProfesseur,
                                                     const String& ALibelle) {
    VerifierModificationAutorisee(Table(), ANumeroAutorisationProfesseur);
    ModifierProfil(ANumeroAutorisationProfesseur,
                   [&](TypeAutorisationProfesseur& p) { p.Libelle = ALibelle; });
}

void TServiceAutorisationProfesseur::ModifierOptionsDeconnexionAutomatique(
    uint32_t ANumeroAutorisationProfesseur, bool AActive, uint32_t ADelai) {
    ModifierProfil(ANumeroAutorisationProfesseur, [&](TypeAutorisationProfesseur& p) {
        p.DeconnexionAuto = AActive;
        p.DelaiDeconnexion = ADelai;
    });
}

void TServiceAutorisationProfesseur::ModifierOngletPublie(uint32_t ANumeroAutorisationProfesseur,
                                                          TypeGenreOngletInternet AOnglet, bool AActive) {
    ModifierProfil(ANumeroAutorisationProfesseur, [&](TypeAutorisationProfesseur& p) {
        if (AActive)
            p.OngletsPublies.Include(AOnglet);
        else
            p.OngletsPublies.Exclude(AOnglet);
    });
}

void TServiceAutorisationProfesseur::Supprimer(uint32_t ANumeroAutorisationProfesseur) {
    TXiAutorisationProfesseur* t = Table();
    VerifierSuppressionAutorisee(t, ANumeroAutorisationProfesseur);
    EnTransaction([&] {
        IListeServicesInvocables* liste = GetListeProxiesServices();
        const std::vector<uint32_t> professeurs =
            Base()->XiProfesseur()->NumerosProfesseursDeLAutorisation(ANumeroAutorisationProfesseur);
        if (!professeurs.empty()) {
            ComPtr<IServiceProfesseur> service;
            GetServiceProfesseur(liste, service);
            const uint32_t predefini = t->NumeroProfil1();
            for (uint32_t n : professeurs) service->ModifierAutorisation(n, predefini);
        }
        const std::vector<uint32_t> precisions =
            Base()->XiPrecisionDroit()->NumerosParPour(ANumeroAutorisationProfesseur, GPDP_ProfilProfesseur);
        if (!precisions.empty()) {
            ComPtr<IServicePrecisionDroit> service;
            GetServicePrecisionDroit(liste, service);
            service->SupprimerTableau(precisions, OOT_AnnulerSiErreur);
        }
        t->Supprimer(ANumeroAutorisationProfesseur);
    });
}

ComPtr<IResultat>
TServiceAutorisationProfesseur::SupprimerTableau(std::span<const uint32_t> ATableauAutorisationsProfesseur,
                                                 TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Table(), true, ATableauAutorisationsProfesseur, AOption, CT_ToutesExceptions,
                           [&](uint32_t n) { Supprimer(n); });
}
