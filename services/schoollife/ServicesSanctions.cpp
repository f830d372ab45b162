#include "services/schoollife/ServicesSanctions.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/studentlife/ServicesDossiers.h"
#include "declarations/studentlife/ServicesRepasInternat.h"
#include "queries/absences/RequetesRegimeEleve.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/viescolaire/RequetesSanction.h"
#include "services/people/ServicesPersonnes.h"
#include "services/schoollife/CadreVieScolaire.h"
#include "services/teaching/LiensModifies.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/schoollife/TableBrv_ControleDemiPension.h"
#include "tables/schoollife/TableBrv_ElementDossier.h"
#include "tables/schoollife/TableBrv_LettreType.h"
#include "tables/schoollife/TableBrv_ObjetDossier.h"
#include "tables/schoollife/TableBrv_RelationSanctionSanctionsPrecedentes.h"
#include "tables/schoollife/TableBrv_SMSType.h"
#include "tables/schoollife/TableBrv_StructureAccueil.h"

#include <algorithm>
#include <cmath>

TLX_CLASS_IMPL(TServiceSanction)
TLX_CLASS_IMPL(TServiceRelationSanctionSanctionsPrecedentes)

namespace {

// The genres whose sanctions also cancel the meal on a day a sanction of AGenre covers.
std::vector<TypeGenreSanction> GenresAnnulantAussiLeRepas(TypeGenreSanction AGenre,
                                                          TypeGenreRepasEleve ARepas) {
    std::vector<TypeGenreSanction> r;
    const TypeGenreSanction annulant[] = {GS_ExclusionTemporaireEtablissement, GS_ExclusionInternat,
                                          GS_ExclusionDP};
    for (TypeGenreSanction g : annulant) {
        if (g == AGenre) continue;
        if (ARepas == RepasMidi && g == GS_ExclusionInternat) continue;
        r.push_back(g);
    }
    return r;
}

// The meals a sanction of the genre cancels, in order; none for a sanction that cancels none.
std::vector<TypeGenreRepasEleve> RepasAnnulesParLeGenre(TypeGenreSanction AGenre) {
    switch (AGenre) {
    case GS_ExclusionTemporaireEtablissement:
    case GS_ExclusionDP:
        return {RepasMidi, RepasSoir};
    case GS_ExclusionInternat:
        return {RepasSoir};
    default:
        return {};
    }
}

} // namespace

// Sanctions -------------------------------------------------------------------------------------------

void TServiceSanction::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* s = b->XiSanction();
    std::vector<TParametreArticle> articles =
        ParametresArticlesParNom(IServiceSanction::Declaration(),
                                 {{u"ANumeroSanction", s},
                                  {u"ATableauSanctions", s},
                                  {u"ANumeroCree", s},
                                  {u"ANumeroObjetDossier", b->XiObjetDossier()},
                                  {u"ANumeroProfesseur", b->XiProfesseur()},
                                  {u"ANumeroLettreType", b->XiLettreType()},
                                  {u"ANumeroSMSType", b->XiSMSType()},
                                  {u"ANumeroNatureSanction", b->XiNatureSanction()},
                                  {u"ANumeroPersonnel", b->XiPersonnel()},
                                  {u"ANumeroStructureAccueil", b->XiStructureAccueil()},
                                  {u"ANumeroEleve", b->XiEleve()}},
                                 {{u"ASanction", s}});
    // The person who asked: its table is the one of its genre (the administration has none).
    articles.push_back({u"ModifierIndividu",
                        u"ANumeroIndividu",
                        nullptr,
                        false,
                        u"AGenreIndividu",
                        {nullptr, b->XiInspecteurPedagogique(), b->XiPersonnel(), b->XiProfesseur(),
                         b->XiProfesseurHistorique(), b->XiPersonnelHistorique()}});
    EnregistrerService(IServiceSanction::Declaration(), TypesDeClientVieScolaire, articles);
}

TypeSanction TServiceSanction::Lire(uint32_t N) const {
    TypeSanction s{};
    Base()->XiSanction()->LireArticle(N, s);
    return s;
}

float TServiceSanction::JoursRevoques(uint32_t N, std::vector<uint32_t>* APrecedentes) const {
    float jours = 0;
    std::vector<uint32_t> precedentes;
    Base()->RequetesSanction()->SanctionsPrecedentesDeLaSanction(N, jours, precedentes);
    if (APrecedentes) *APrecedentes = std::move(precedentes);
    return jours;
}

void TServiceSanction::AppliquerRegleDateFin(uint32_t N, TypeSanction& S) const {
    const double debut = double(S.DateDebut);
    if (Base()->XiSanction()->SanctionEstExclusion(N, false) && debut > 0) {
        const double fin = std::ceil(double(S.NombreDeJours)) + debut - 1 + double(JoursRevoques(N)) -
                           std::ceil(double(S.DureeSursis));
        S.DateFin = TDateTime(fin < debut ? 0.0 : fin);
    } else if (double(S.DateFin) > 0 && double(S.DateFin) < debut && S.NombreDeJours > 0) {
        S.DateFin = TDateTime(debut + double(S.NombreDeJours));
    }
}

void TServiceSanction::SynchroniserRepas(uint32_t N, TypeGenreActionEtatAbsenceRepas AAction) {
    TBaseXiBrv* b = Base();
    TParametresConfiguration* config = b->ParametresConfiguration();
    if (!config->GetActivationGestionRepas(RepasMidi) && !config->GetActivationGestionRepas(RepasSoir))
        return;
    TypeSanction s{};
    TypeNatureSanction nature{};
    if (!b->XiSanction()->TryLireArticle(N, s) ||
        !b->XiNatureSanction()->TryLireArticle(s.NumeroNatureSanction, nature))
        return;
    if (double(s.DateDebut) <= 0) return;

    std::vector<uint32_t> precedentes;
    float supplement = JoursRevoques(N, &precedentes);
    if (AAction == tGEAR_Ajoute && !precedentes.empty()) {
        TypeSanction premiere{};
        if (b->XiSanction()->TryLireArticle(precedentes.front(), premiere) &&
            premiere.Sursis != GSU_SursisLeve)
            supplement = 0;
    }
    const bool suspendue = s.Sursis == GSU_SursisPartiel || s.Sursis == GSU_SursisTotal;
    const float total =
        suspendue ? s.NombreDeJours - s.DureeSursis + supplement : s.NombreDeJours + supplement;

    const TypeGenreSanction genre = nature.GenreSanction;
    const std::vector<TypeGenreRepasEleve> repas = RepasAnnulesParLeGenre(genre);
    if (repas.empty()) return;

    const double aujourdhui = std::floor(double(Date()));
    const TypeDemiJournees journee{Matin, ApresMidi};
    ComPtr<IServiceAbsenceRepas> service;
    // One day and meal: whether a call was due. The meal service must be there (else the whole
    // operation is refused); what it raises for one meal is swallowed and the walk goes on.
    auto traiter = [&](double d, TypeGenreRepasEleve m) {
        const TDateTime jour(d);
        if (!b->RequetesRegimeEleve()->EleveMangeALaDate(s.NumeroEleve, m, jour)) return false;
        if (AAction == tGEAR_Enleve)
            for (TypeGenreSanction autre : GenresAnnulantAussiLeRepas(genre, m))
                if (b->XiSanction()->SanctionEnVigueur(s.NumeroEleve, autre, jour, journee) != 0)
                    return false;
        if (d < aujourdhui) return false;
        if (b->XiControleDemiPension()->EstRepasVerrouille(m, jour)) return false;
        if (!service) GetServiceAbsenceRepas(GetListeProxiesServices(), service);
        try {
            service->CreerSupprimerOuModifierPourEleveNumeroALaDate(s.NumeroEleve, jour, m, EAR_Prevue,
                                                                    AAction, true);
        } catch (const Exception&) {
        }
        return true;
    };
    auto parcourir = [&] {
        const double debut = double(s.DateDebut), fin = double(s.DateFin);
        for (double d = debut; d <= fin; d += 1)
            for (TypeGenreRepasEleve m : repas) traiter(d, m);
    };
    if (total == 1) {
        bool appel = false;
        for (TypeGenreRepasEleve m : repas) appel = traiter(double(s.DateDebut), m) || appel;
        if (!appel && genre == GS_ExclusionInternat) parcourir();
    } else {
        parcourir();
    }
}

void TServiceSanction::ConsequencesExclusionDefinitive(uint32_t N) {
    TBaseXiBrv* b = Base();
    const TypeSanction s = Lire(N);
    TypeNatureSanction nature{};
    if (!b->XiNatureSanction()->TryLireArticle(s.NumeroNatureSanction, nature) ||
        nature.GenreSanction != GS_ExclusionDefinitive)
        return;
    const double debut = double(s.DateDebut);
    TParametresAnnee* annee = b->ParametresAnnee();
    TDateTime fin, sortie;
    if (debut == 0) {
        fin = TDateTime(0.0);
        sortie = TDateTime(0.0);
    } else if (debut >= double(annee->PremiereDate()) && debut <= double(annee->DerniereDate())) {
        fin = annee->DerniereDate();
        sortie = s.DateDebut;
    } else {
        return;
    }
    ModifierDateFin(N, fin);
    ComPtr<IServiceEleve> eleves;
    GetServiceEleve(GetListeProxiesServices(), eleves);
    eleves->ModifierDateSortieEtablissement(s.NumeroEleve, sortie, true);
}

void TServiceSanction::RecompterJours(uint32_t N) {
    const TypeSanction s = Lire(N);
    TRequetesPlaces* places = Base()->RequetesPlaces();
    float jours = 0;
    for (double d = double(s.DateDebut); d <= double(s.DateFin); d += 1) {
        const TDateTime jour(d);
        if (places->EstDemiJourneeOuvree(Matin, true, jour) ||
            places->EstDemiJourneeOuvree(ApresMidi, true, jour))
            jours += 1;
    }
    ModifierNombreDeJour(N, std::max(jours, 1.0f), false);
}

template <class F>
void TServiceSanction::ModifierAvecRepas(uint32_t N, F&& AChangement) {
    EnTransaction([&] {
        TypeSanction s = Lire(N);
        SynchroniserRepas(N, tGEAR_Enleve);
        AChangement(s);
        Base()->XiSanction()->ModifierArticle(N, s);
        SynchroniserRepas(N, tGEAR_Ajoute);
    });
}

template <class F>
void TServiceSanction::ModifierChamp(uint32_t N, bool AVerifierModification, F&& AChangement) {
    if (AVerifierModification) VerifierModificationAutorisee(Base()->XiSanction(), N);
    ModifierLigneLue<TypeSanction>(Base()->XiSanction(), N, std::forward<F>(AChangement));
}

void TServiceSanction::Creer(TypeSanction& ASanction, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        b->XiSanction()->VerifierReferences(&ASanction);
        TypeSanction s = ASanction;
        if (s.NumeroNatureSanction != 0) {
            TypeNatureSanction nature{};
            b->XiNatureSanction()->LireArticle(s.NumeroNatureSanction, nature);
            if (s.NumeroLettreType == 0) s.NumeroLettreType = nature.NumeroLettreType;
            if (s.NumeroSMSType == 0) s.NumeroSMSType = nature.NumeroSMSType;
        }
        if (s.NombreDeJours == 0 && double(s.DateDebut) != 0 && double(s.DateFin) != 0)
            s.NombreDeJours = float(std::trunc(double(s.DateFin) - double(s.DateDebut)) + 1);
        ANumeroCree = b->XiSanction()->CreerArticle(s);
        SynchroniserRepas(ANumeroCree, tGEAR_Ajoute);
        ConsequencesExclusionDefinitive(ANumeroCree);
    });
}

void TServiceSanction::CreerAvecDossier(TypeSanction& ASanction, uint32_t ANumeroObjetDossier,
                                        uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) {
    EnTransaction([&] {
        Creer(ASanction, ANumeroCree);
        ComPtr<IServiceDossier> dossiers;
        GetServiceDossier(GetListeProxiesServices(), dossiers);
        uint32_t dossier = 0;
        dossiers->CreerPourElementDeGenre(GE_Sanction, ANumeroCree, ANumeroObjetDossier, ANumeroProfesseur,
                                          dossier);
    });
}

void TServiceSanction::Modifier(uint32_t N, TypeSanction& ASanction) {
    TXiSanction* t = Base()->XiSanction();
    t->VerifierArticle(N, false);
    const uint32_t ident = t->IdentDeNumero(N);
    ModifierAvecRepas(N, [&](TypeSanction& s) {
        s = ASanction;
        s.Ident = ident;
    });
}

void TServiceSanction::ModifierIndividu(uint32_t N, TypeGenreIndividu AGenre, uint32_t AIndividu) {
    if (AGenre > tGI_PersonnelHistorique) LeverContexteIncorrect();
    ModifierChamp(N, true, [&](TypeSanction& s) {
        s.GenreIndividu = AGenre;
        s.NumeroIndividu = AIndividu;
    });
}

void TServiceSanction::ModifierDateEffective(uint32_t N, const TDateTime& ADate) {
    ModifierAvecRepas(N, [&](TypeSanction& s) { s.DateEffective = ADate; });
}

void TServiceSanction::ModifierLettreType(uint32_t N, uint32_t ANumeroLettreType) {
    Base()->XiLettreType()->VerifierArticle(ANumeroLettreType, true);
    ModifierChamp(N, false, [&](TypeSanction& s) { s.NumeroLettreType = ANumeroLettreType; });
}

ComPtr<IResultat> TServiceSanction::ModifierLettreTypeTableau(std::span<const uint32_t> N,
                                                              uint32_t ANumeroLettreType,
                                                              TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiSanction(), false, N, AOption, true,
                                  [&](uint32_t n) { ModifierLettreType(n, ANumeroLettreType); });
}

void TServiceSanction::ModifierSMSType(uint32_t N, uint32_t ANumeroSMSType) {
    Base()->XiSMSType()->VerifierArticle(ANumeroSMSType, true);
    ModifierChamp(N, false, [&](TypeSanction& s) { s.NumeroSMSType = ANumeroSMSType; });
}

ComPtr<IResultat> TServiceSanction::ModifierSMSTypeTableau(std::span<const uint32_t> N,
                                                           uint32_t ANumeroSMSType,
                                                           TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiSanction(), false, N, AOption, true,
                                  [&](uint32_t n) { ModifierSMSType(n, ANumeroSMSType); });
}

void TServiceSanction::ModifierObjetDossier(uint32_t N, uint32_t ANumeroObjetDossier) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        const TypeSanction s = Lire(N);
        const std::vector<uint32_t> dossiers =
            b->XiElementDossier()->DossiersDEnregistrementAvecObjet(GE_Sanction, N, s.NumeroObjetDossier);
        if (!dossiers.empty()) {
            ComPtr<IServiceDossier> service;
            GetServiceDossier(GetListeProxiesServices(), service);
            service->ModifierObjetDossierTableau(dossiers, ANumeroObjetDossier, OOT_AnnulerSiErreur);
        }
        ModifierChamp(N, false, [&](TypeSanction& r) { r.NumeroObjetDossier = ANumeroObjetDossier; });
    });
}

void TServiceSanction::ModifierNature(uint32_t N, uint32_t ANumeroNatureSanction) {
    ModifierAvecRepas(N, [&](TypeSanction& s) { s.NumeroNatureSanction = ANumeroNatureSanction; });
}

void TServiceSanction::ModifierPersonnel(uint32_t N, uint32_t ANumeroPersonnel) {
    ModifierChamp(N, false, [&](TypeSanction& s) { s.NumeroPersonnel = ANumeroPersonnel; });
}

void TServiceSanction::ModifierDateDemande(uint32_t N, const TDateTime& ADate) {
    ModifierChamp(N, true, [&](TypeSanction& s) { s.DateDemande = ADate; });
}

void TServiceSanction::ModifierDateDebut(uint32_t N, const TDateTime& ADate, bool ARecalculDateDeFin) {
    EnTransaction([&] {
        TypeSanction s = Lire(N);
        SynchroniserRepas(N, tGEAR_Enleve);
        s.DateDebut = ADate;
        if (ARecalculDateDeFin) AppliquerRegleDateFin(N, s);
        Base()->XiSanction()->ModifierArticle(N, s);
        ConsequencesExclusionDefinitive(N);
        SynchroniserRepas(N, tGEAR_Ajoute);
    });
}

void TServiceSanction::ModifierDateFin(uint32_t N, const TDateTime& ADate) {
    ModifierAvecRepas(N, [&](TypeSanction& s) { s.DateFin = ADate; });
}

void TServiceSanction::ModifierCommentaire(uint32_t N, const String& ACommentaire) {
    ModifierChamp(N, false, [&](TypeSanction& s) { s.Commentaire = ACommentaire; });
}

void TServiceSanction::ModifierEtatLettreEnvoyee(uint32_t N, bool ALettreEnvoyee) {
    ModifierChamp(N, false, [&](TypeSanction& s) { s.LettreEnvoyee = ALettreEnvoyee; });
}

ComPtr<IResultat> TServiceSanction::ModifierEtatLettreEnvoyeeDuTableau(std::span<const uint32_t> N,
                                                                       bool ALettreEnvoyee,
                                                                       TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiSanction(), false, N, AOption, true,
                                  [&](uint32_t n) { ModifierEtatLettreEnvoyee(n, ALettreEnvoyee); });
}

void TServiceSanction::ModifierEtatSMSEnvoye(uint32_t N, bool ASMSEnvoye) {
    ModifierChamp(N, false, [&](TypeSanction& s) { s.SMSEnvoye = ASMSEnvoye; });
}

ComPtr<IResultat> TServiceSanction::ModifierEtatSMSEnvoyeDuTableau(std::span<const uint32_t> N,
                                                                   bool ASMSEnvoye,
                                                                   TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiSanction(), false, N, AOption, true,
                                  [&](uint32_t n) { ModifierEtatSMSEnvoye(n, ASMSEnvoye); });
}

void TServiceSanction::ModifierNombreDeJour(uint32_t N, float ANombreDeJours, bool ARecalculDateDeFin) {
    VerifierModificationAutorisee(Base()->XiSanction(), N);
    ModifierAvecRepas(N, [&](TypeSanction& s) {
        s.NombreDeJours = ANombreDeJours;
        if (ARecalculDateDeFin) AppliquerRegleDateFin(N, s);
    });
}

void TServiceSanction::ModifierDemiJourneeDebut(uint32_t N, TypeDemiJournee ADemiJournee) {
    if (ADemiJournee > ApresMidi) LeverContexteIncorrect();
    ModifierChamp(N, false, [&](TypeSanction& s) {
        s.DemiJourneeDebut = ADemiJournee;
        AppliquerRegleDateFin(N, s);
    });
}

void TServiceSanction::ModifierSursis(uint32_t N, TypeGenreSursis ASursis) {
    if (ASursis > GSU_SursisLeve) LeverContexteIncorrect();
    TXiSanction* t = Base()->XiSanction();
    EnTransaction([&] {
        VerifierModificationAutorisee(t, N);
        TypeSanction s = Lire(N);
        if (ASursis != GSU_SursisLeve) SynchroniserRepas(N, tGEAR_Enleve);
        if (ASursis == GSU_SansSursis) {
            s.DureeSursis = 0;
            s.DateDeFinDeSursis = TDateTime(0.0);
        } else if (ASursis == GSU_SursisTotal) {
            // A wholly suspended sanction is not carried out: it has no dates.
            s.DureeSursis = s.NombreDeJours + JoursRevoques(N);
            s.DateDebut = TDateTime(0.0);
            s.DateFin = TDateTime(0.0);
        }
        s.Sursis = ASursis;
        if (double(s.DateDebut) > 0) AppliquerRegleDateFin(N, s);
        t->ModifierArticle(N, s);
        if (ASursis != GSU_SursisLeve) SynchroniserRepas(N, tGEAR_Ajoute);
    });
}

void TServiceSanction::ModifierDureeSursis(uint32_t N, float ADureeSursis) {
    TXiSanction* t = Base()->XiSanction();
    EnTransaction([&] {
        VerifierModificationAutorisee(t, N);
        TypeSanction s = Lire(N);
        const float revoques = JoursRevoques(N);
        SynchroniserRepas(N, tGEAR_Enleve);
        if (s.NombreDeJours + revoques <= ADureeSursis) {
            s.Sursis = GSU_SursisTotal;
            s.DureeSursis = s.NombreDeJours + revoques;
            s.DateDebut = TDateTime(0.0);
            s.DateFin = TDateTime(0.0);
        } else if (ADureeSursis == 0) {
            s.Sursis = GSU_SansSursis;
            s.DureeSursis = 0;
        } else {
            s.Sursis = GSU_SursisPartiel;
            s.DureeSursis = ADureeSursis;
        }
        if (double(s.DateDebut) > 0) AppliquerRegleDateFin(N, s);
        t->ModifierArticle(N, s);
        SynchroniserRepas(N, tGEAR_Ajoute);
    });
}

void TServiceSanction::ModifierDateDeFinDeSursis(uint32_t N, const TDateTime& ADate) {
    ModifierChamp(N, true, [&](TypeSanction& s) {
        s.DateDeFinDeSursis = double(ADate) < double(s.DateDemande) ? TDateTime(0.0) : ADate;
    });
}

void TServiceSanction::ModifierCirconstances(uint32_t N, const String& ACirconstance) {
    ModifierChamp(N, true, [&](TypeSanction& s) { s.Circonstances = ACirconstance; });
}

void TServiceSanction::ModifierStructureAccueil(uint32_t N, uint32_t ANumeroStructureAccueil) {
    ModifierChamp(N, true, [&](TypeSanction& s) { s.NumeroStructureAccueil = ANumeroStructureAccueil; });
}

void TServiceSanction::AjouterModifierOuSupprimerDeLEleveALaDate(uint32_t AEleve, const TDateTime& ADate,
                                                                 uint32_t ANature, uint32_t AObjet,
                                                                 uint32_t AProfesseur) {
    TBaseXiBrv* b = Base();
    TXiSanction* t = b->XiSanction();
    TRequetesPlaces* places = b->RequetesPlaces();
    TParametresAnnee* annee = b->ParametresAnnee();
    VerifierReferenceObligatoire(b->XiEleve(), AEleve);
    EnTransaction([&] {
        const TypeGenreSanction genre = b->XiNatureSanction()->GenreDeNatureSanction(ANature);
        const double jour = double(ADate);
        double precedent = double(places->ReculerJoursDeCours(1, ADate));
        if (precedent == jour && jour != double(annee->PremiereDate())) precedent = jour - 1;
        double suivant = double(places->AvancerJoursDeCours(1, ADate));
        if (suivant == jour && jour != double(annee->DerniereDate())) suivant = jour + 1;

        const TypeDemiJournees journee{Matin, ApresMidi};
        const uint32_t c = t->SanctionEnVigueur(AEleve, genre, ADate, journee);
        uint32_t avant =
            precedent == jour ? 0 : t->SanctionEnVigueur(AEleve, genre, TDateTime(precedent), journee);
        uint32_t apres =
            suivant == jour ? 0 : t->SanctionEnVigueur(AEleve, genre, TDateTime(suivant), journee);
        auto lue = [&](uint32_t n) {
            TypeSanction s{};
            if (!n || !t->TryLireArticle(n, s)) t->RemplirArticleDefaut(s);
            return s;
        };
        const TypeSanction sc = lue(c);
        const bool meme = c != 0 && sc.NumeroNatureSanction == ANature && sc.NumeroObjetDossier == AObjet;

        // The day taken out of the sanction that holds it.
        if (c != 0) {
            // A sanction of that day alone (a half-day one too) goes: moving its start past its
            // end would leave a sanction of no day.
            if (sc.NombreDeJours == 1 || (double(sc.DateDebut) == jour && double(sc.DateFin) == jour)) {
                Supprimer(c);
                if (avant == c) avant = 0;
                if (apres == c) apres = 0;
            } else if (jour == double(sc.DateDebut)) {
                ModifierDateDebut(c, places->AvancerJoursDeCours(1, sc.DateDebut), false);
                RecompterJours(c);
            } else if (jour == double(sc.DateFin)) {
                ModifierDateFin(c, places->ReculerJoursDeCours(1, sc.DateFin));
                RecompterJours(c);
            } else {
                ModifierDateFin(c, TDateTime(precedent));
                RecompterJours(c);
                avant = c;
                TypeSanction suite{};
                t->RemplirArticleDefaut(suite);
                suite.NumeroEleve = sc.NumeroEleve;
                suite.NumeroNatureSanction = sc.NumeroNatureSanction;
                suite.NumeroObjetDossier = sc.NumeroObjetDossier;
                suite.DateDemande = sc.DateDemande;
                suite.DateDebut = TDateTime(suivant);
                suite.DateFin = sc.DateFin;
                uint32_t creee = 0;
                CreerAvecDossier(suite, sc.NumeroObjetDossier, AProfesseur, creee);
                apres = creee;
            }
        }
        if (meme) return;
        // The day given to a matching neighbour, joining both when the day lies between them.
        auto correspond = [&](uint32_t n) {
            if (!n || !t->Existe(n)) return false;
            const TypeSanction s = lue(n);
            return s.NumeroNatureSanction == ANature && s.NumeroObjetDossier == AObjet;
        };
        if (avant && apres && avant != apres && correspond(avant) && correspond(apres)) {
            const TDateTime fin = lue(apres).DateFin;
            Supprimer(apres);
            ModifierDateFin(avant, fin);
            RecompterJours(avant);
        } else if (avant && avant != apres && correspond(avant)) {
            ModifierDateFin(avant, ADate);
            RecompterJours(avant);
        } else if (apres && apres != avant && correspond(apres)) {
            ModifierDateDebut(apres, ADate, false);
            RecompterJours(apres);
        } else {
            TypeSanction nouvelle{};
            t->RemplirArticleDefaut(nouvelle);
            nouvelle.NumeroEleve = AEleve;
            nouvelle.NumeroNatureSanction = ANature;
            nouvelle.NumeroObjetDossier = AObjet;
            nouvelle.DateDebut = ADate;
            nouvelle.DateFin = ADate;
            nouvelle.DateDemande = TDateTime(std::floor(double(Date())));
            uint32_t creee = 0;
            CreerAvecDossier(nouvelle, AObjet, AProfesseur, creee);
        }
    });
}

void TServiceSanction::RetirerDesDossiers(uint32_t N) {
    ::RetirerDesDossiers(*this, Base(), GE_Sanction, N);
}

void TServiceSanction::DepersonnaliserTableau(std::span<const uint32_t> N, TypeOptionOperationTableau) {
    EnTransaction([&] {
        for (uint32_t n : N) {
            TypeSanction s = Lire(n);
            RetirerDesDossiers(n);
            s.NumeroEleve = 0;
            Modifier(n, s);
        }
    });
}

void TServiceSanction::RendreSortieExclusionDefinitive(const TypeSanction& ASanction) {
    TBaseXiBrv* b = Base();
    TXiNatureSanction* natures = b->XiNatureSanction();
    auto definitive = [&](const TypeSanction& s) {
        TypeNatureSanction nature{};
        return natures->TryLireArticle(s.NumeroNatureSanction, nature) && nature.GenreSanction == GS_ExclusionDefinitive;
    };
    const double debut = std::floor(double(ASanction.DateDebut));
    TParametresAnnee* annee = b->ParametresAnnee();
    TypeEleve eleve{};
    if (!definitive(ASanction) || debut <= 0 || debut < std::floor(double(annee->PremiereDate())) ||
        debut > double(annee->DerniereDate()) || !b->XiEleve()->TryLireArticle(ASanction.NumeroEleve, eleve) ||
        std::floor(double(eleve.DateSortieEtablissement)) != debut)
        return;
    for (uint32_t autre : b->XiSanction()->SanctionsDEleve(ASanction.NumeroEleve))
        if (definitive(Lire(autre))) return;
    ComPtr<IServiceEleve> eleves;
    GetServiceEleve(GetListeProxiesServices(), eleves);
    eleves->ModifierDateSortieEtablissement(ASanction.NumeroEleve, TDateTime(0.0), true);
}

void TServiceSanction::Supprimer(uint32_t N) { SupprimerSanction(N, true); }

void TServiceSanction::SupprimerSanction(uint32_t N, bool ARendreSortie) {
    TBaseXiBrv* b = Base();
    b->XiSanction()->VerifierArticle(N, false);
    EnTransaction([&] {
        const TypeSanction supprimee = Lire(N);
        RetirerDesDossiers(N);
        // The links that name it as a precedent go too (the later sanction shortened again): the
        // link table would refuse the deletion of a sanction it still names.
        TXiRelationSanctionSanctionsPrecedentes* liens = b->XiRelationSanctionSanctionsPrecedentes();
        SupprimerParLeurService<IServiceRelationSanctionSanctionsPrecedentes>(
            *this, liens->RelationsDeSanctionPrecedente(N));
        SupprimerParLeurService<IServiceRelationSanctionSanctionsPrecedentes>(*this,
                                                                              liens->RelationsDeSanction(N));
        SynchroniserRepas(N, tGEAR_Enleve);
        b->XiSanction()->Supprimer(N);
        if (ARendreSortie) RendreSortieExclusionDefinitive(supprimee);
    });
}

ComPtr<IResultat> TServiceSanction::SupprimerTableau(std::span<const uint32_t> N,
                                                     TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiSanction(), true, N, AOption, true,
                                  [&](uint32_t n) { Supprimer(n); });
}

// The change of year empties the table: the pupils a definitive exclusion made leave have left.
ComPtr<IResultat> TServiceSanction::SupprimerToutes(TypeOptionOperationTableau AOption) {
    const std::vector<uint32_t> toutes = Base()->XiSanction()->TousLesNumeros();
    return ExecuterTableauDeLiens(*this, Base()->XiSanction(), true, toutes, AOption, true,
                                  [&](uint32_t n) { SupprimerSanction(n, false); });
}

// Precedents ------------------------------------------------------------------------------------------

void TServiceRelationSanctionSanctionsPrecedentes::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* r = b->XiRelationSanctionSanctionsPrecedentes();
    EnregistrerService(IServiceRelationSanctionSanctionsPrecedentes::Declaration(), TypesDeClientVieScolaire,
                       ParametresArticlesParNom(IServiceRelationSanctionSanctionsPrecedentes::Declaration(),
                                                {{u"ANumeroRelationSanctionSanctionsPrecedentes", r},
                                                 {u"ATableauRelationsSanctionSanctionsPrecedentes", r},
                                                 {u"ANumeroCree", r},
                                                 {u"ANumeroSanction", b->XiSanction()},
                                                 {u"ANumeroSanctionPrecedente", b->XiSanction()}},
                                                {{u"ARelationSanctionSanctionsPrecedentes", r}}));
}

void TServiceRelationSanctionSanctionsPrecedentes::CreerSurModele(
    TypeRelationSanctionSanctionsPrecedentes& ARelation, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiRelationSanctionSanctionsPrecedentes()->CreerArticle(ARelation);
}

void TServiceRelationSanctionSanctionsPrecedentes::Creer(uint32_t S, uint32_t P, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        TypeRelationSanctionSanctionsPrecedentes lien{};
        b->XiRelationSanctionSanctionsPrecedentes()->RemplirArticleDefaut(lien);
        lien.NumeroSanction = S;
        lien.NumeroSanctionPrecedente = P;
        TypeSanction sanction{};
        b->XiSanction()->LireArticle(S, sanction);
        ANumeroCree = b->XiRelationSanctionSanctionsPrecedentes()->CreerArticle(lien);
        ComPtr<IServiceSanction> sanctions;
        GetServiceSanction(GetListeProxiesServices(), sanctions);
        // The precedent's suspension revoked, the sanction's end now counting its suspended days.
        sanctions->ModifierSursis(P, GSU_SursisLeve);
        sanctions->ModifierDateDebut(S, sanction.DateDebut, true);
    });
}

void TServiceRelationSanctionSanctionsPrecedentes::Supprimer(uint32_t N) {
    TBaseXiBrv* b = Base();
    TXiRelationSanctionSanctionsPrecedentes* t = b->XiRelationSanctionSanctionsPrecedentes();
    EnTransaction([&] {
        VerifierSuppressionAutorisee(t, N);
        TypeRelationSanctionSanctionsPrecedentes lien{};
        t->LireArticle(N, lien);
        TypeSanction sanction{}, precedente{};
        b->XiSanction()->LireArticle(lien.NumeroSanction, sanction);
        b->XiSanction()->LireArticle(lien.NumeroSanctionPrecedente, precedente);
        // The link lengthened the sanction only where the end-date rule counts revoked days: a
        // temporary exclusion with a start. Any other keeps the end it has.
        double fin = double(sanction.DateFin);
        if (b->XiSanction()->SanctionEstExclusion(lien.NumeroSanction, false) && double(sanction.DateDebut) > 0) {
            fin -= double(precedente.DureeSursis);
            if (fin < double(sanction.DateDebut)) fin = 0;
        }
        ComPtr<IServiceSanction> sanctions;
        GetServiceSanction(GetListeProxiesServices(), sanctions);
        // The precedent's suspension given back; one that never had a suspended day was not
        // suspended (made wholly suspended, it would lose its dates).
        const TypeGenreSursis rendu = precedente.DureeSursis <= 0 ? GSU_SansSursis
                                      : precedente.NombreDeJours > precedente.DureeSursis ? GSU_SursisPartiel
                                                                                           : GSU_SursisTotal;
        sanctions->ModifierSursis(lien.NumeroSanctionPrecedente, rendu);
        sanctions->ModifierDateFin(lien.NumeroSanction, TDateTime(fin));
        t->Supprimer(N);
    });
}

void TServiceRelationSanctionSanctionsPrecedentes::SupprimerTableau(std::span<const uint32_t> N,
                                                                    TypeOptionOperationTableau AOption) {
    // A procedure: the result is dropped, the first failure raising only when the option undoes all.
    ExecuterTableauDeLiens(*this, Base()->XiRelationSanctionSanctionsPrecedentes(), true, N, AOption, true,
                           [&](uint32_t n) { Supprimer(n); });
}
