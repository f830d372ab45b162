#include "verification/tables/VerificationsCours.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/verification/ChainageErreurs.h"
#include "data/xi/TransactionBase.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/calendar/ServicesCalendrier.h"
#include "declarations/family/ServiceRessourceCoursDirect.h"
#include "declarations/family/ServicesCoursDirects.h"
#include "foundation/rtl/Format.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/cours/RequetesCours.h"
#include "queries/eleves/RequetesRessource.h"
#include "queries/etablissement/RequetesStructuresGEP.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationCours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"
#include "tables/timetable/TableBrv_Site.h"
#include "verification/rules/FournisseurVerification.h"

#include <algorithm>

TLX_CLASS_IMPL(TOutilsVerificationCours)
TLX_CLASS_IMPL(TVerificationCoursSuppression)
TLX_CLASS_IMPL(TVerificateurReferencementCorrigeableDeCours)
TLX_CLASS_IMPL(TVerificateurParenteEtCoursPereDeCours)
TLX_CLASS_IMPL(TVerificateurDureeNulleDeCours)
TLX_CLASS_IMPL(TVerificateurNumeroCalendrierDeCours)
TLX_CLASS_IMPL(TVerificateurEtatDeCoursFils)
TLX_CLASS_IMPL(TVerificateurCoursPereSansFils)
TLX_CLASS_IMPL(TVerificateurRessourcesDeCoursFils)
TLX_CLASS_IMPL(TVerificateurDomainePotentielDeCours)
TLX_CLASS_IMPL(TVerificateurDomaineCoursDeCours)
TLX_CLASS_IMPL(TVerificateurNonPlaceDeCours)
TLX_CLASS_IMPL(TVerificateurPeriodeEtDomaineDeCoursPlace)
TLX_CLASS_IMPL(TVerificateurCoursSansRessource)
TLX_CLASS_IMPL(TVerificateurConseilDeCours)
TLX_CLASS_IMPL(TVerificateurCoursFilsNonPlace)
TLX_CLASS_IMPL(TVerificateurDepassementGrilleDeCours)
TLX_CLASS_IMPL(TVerificateurChampsDeCoursFilsOuSimple)
TLX_CLASS_IMPL(TVerificateurCoenseignementDeCours)
TLX_CLASS_IMPL(TVerificateurModeRepartitionReelDeCours)
TLX_CLASS_IMPL(TVerificateurNomDeGroupePreciseDeCours)
TLX_CLASS_IMPL(TVerificateurPrecisionDeGroupeUnSeulProfesseur)
TLX_CLASS_IMPL(TVerificateurCoursPlaceDansGrille)
TLX_CLASS_IMPL(TVerificateurCoursNormalDeCoursSubstitut)
TLX_CLASS_IMPL(TVerificateurEtatDeCoursSubstitut)
TLX_CLASS_IMPL(TVerificateurIdentifiantCoursFils)
TLX_CLASS_IMPL(TVerificateurDureeDeCoursTropGrande)
TLX_CLASS_IMPL(TVerificateurVerrouJauneSurCoursPlace)
TLX_CLASS_IMPL(TVerificateurDomaineFrequence)

using O = TOutilsVerificationCours;

// What the rules share ------------------------------------------------------------------------

uint32_t TOutilsVerificationCours::NonPlace(TBaseXiBrv* ABase) {
    return ABase->ParametresGrille()->PlacesParSemaine();
}

uint32_t TOutilsVerificationCours::PlacesParJour(TBaseXiBrv* ABase) {
    return ABase->ParametresGrille()->PlacesParJour();
}

bool TOutilsVerificationCours::EstPlace(const TypeCours& ACours) {
    return ACours.Etat == Impose || ACours.Etat == Pose;
}

bool TOutilsVerificationCours::EstSubstitution(const TypeCours& ACours) {
    return ACours.StatutCours == EnseignementRemplacement || ACours.StatutCours == EnseignementAnnule ||
           ACours.StatutCours == EnseignementPermanence;
}

TypeCausesAnnulationCours TOutilsVerificationCours::Causes(uint16_t AMasque) {
    TypeCausesAnnulationCours causes;
    for (uint8_t c = 0; c <= uint8_t(cacVarentaSuperposition); ++c)
        if (AMasque >> c & 1) causes.Include(TypeCauseAnnulationCours(c));
    return causes;
}

const TypeCours& TOutilsVerificationCours::Lire(TBaseXiBrv* ABase, uint32_t ANumero) {
    return ABase->XiCours()->GetArticleExistant(ANumero)->Contenu();
}

void TOutilsVerificationCours::Erreur(const String& ATexte, ComPtr<IErreur>& AResultat) {
    AResultat = new TErreur(ATexte);
}

void TOutilsVerificationCours::DeplacerEnNonPlace(TBaseXiBrv* ABase, uint32_t ANumero, TypeCours& ACours) {
    ACours.Etat = APoser;
    ACours.Place = NonPlace(ABase);
    ACours.DomaineCours.Vider();
    if (ACours.Parente != CoursFils && ACours.Periode != SemaineAB) ACours.Periode = SemaineQ;
    if (ACours.Parente != CoursPere) return;
    TXiCours* cours = ABase->XiCours();
    for (uint32_t fils : cours->NumerosCoursFils(ANumero)) {
        TypeCours c;
        if (fils == ANumero || !cours->TryLireArticle(fils, c)) continue;
        DeplacerEnNonPlace(ABase, fils, c);
        cours->ModifierArticle(fils, c);
    }
}

namespace verifications_cours {

TypeCours& Record(void* ARecord) {
    return *static_cast<TypeCours*>(ARecord);
}

bool EstNonPlace(const TypeCours& ACours) {
    return ACours.Etat == EnEchec || ACours.Etat == APoser;
}

bool EstVide(const TypeDomaine& ADomaine) {
    return O::Semaines(ADomaine).EstVide();
}

// The father and the number of children of a course by the family relations.
struct TypeFamille {
    uint32_t Pere;
    uint32_t NombreFils;
};
TypeFamille Famille(TBaseXiBrv* ABase, uint32_t ACours) {
    return {ABase->XiRelationCours()->PereDeCours(ACours), ABase->XiRelationCours()->NombreFils(ACours)};
}

// The resources of a course of one genre over the whole year.
bool CoursALaRessource(TBaseXiBrv* ABase, uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
    return !ABase->XiRelationCoursRessource()
                ->NumerosRelationsDuCoursEtDeLaRessource(ACours, AGenre, ARessource)
                .empty();
}

} // namespace verifications_cours

void TVerificationCoursSuppression::Corriger(uint32_t ANumero, TOptionsVerificationArticle& AOptions,
                                             ComPtr<IErreur>& AResultat) {
    AOptions.SetArretDemande(true);
    SupprimerCours(BaseXiBrv(), ANumero, AResultat);
}

void TVerificationCoursSuppression::SupprimerCours(TBaseXiBrv* ABase, uint32_t ANumero,
                                                   ComPtr<IErreur>& AResultat) {
    try {
        TypeOptionsSuppressionCours options;
        options.Include(cAutoriserSuppressionVerrouilles).Include(cSupprimerAussiSurDomaineCloture);
        const TypeRefus refus = TFournisseurVerification::Service<IServiceCours>(ABase)->SupprimerCours(ANumero, options);
        AResultat = new TErreur(refus.Empty() && !ABase->XiCours()->Existe(ANumero)
                                    ? u"Suppression article effectuée"
                                    : u"Suppression article impossible");
    } catch (const Exception& e) {
        AResultat = new TErreur(Format(u"Suppression article impossible (%s)", e.Message()));
    }
}

// 1 -------------------------------------------------------------------------------------------

void TVerificateurReferencementCorrigeableDeCours::Tester(uint32_t ANumero, TOptionsVerificationArticle&,
                                                          ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TBaseXiBrv* b = BaseXiBrv();
    const TypeCours& c = O::Lire(b, ANumero);
    const bool normal = c.StatutCours == EnseignementNormal;
    String champs;
    if ((normal || O::EstSubstitution(c)) && !b->XiMatiere()->Existe(c.NumeroMatiere))
        champs += u"NumeroMatiere ";
    if (c.NumeroSite != 0 && !b->XiSite()->Existe(c.NumeroSite)) champs += u"NumeroSite ";
    if (!b->XiPonderation()->Existe(c.NumeroPonderation)) champs += u"NumeroPonderation ";
    if (!b->XiAlternance()->Existe(c.NumeroAlternance)) champs += u"NumeroAlternance ";
    if (normal && !b->XiModalite()->Existe(c.NumeroModalite)) champs += u"NumeroModalite ";
    if (!champs.empty())
        O::Erreur(champs + Format(u" : référencement incorrrect pour le cours numero = %d", ANumero),
                  AResultat);
}

void TVerificateurReferencementCorrigeableDeCours::CorrigerArticle(void* ARecord) {
    TBaseXiBrv* b = BaseXiBrv();
    TypeCours& c = verifications_cours::Record(ARecord);
    TypeCours defaut;
    b->XiCours()->RemplirArticleDefaut(defaut);
    if (!b->XiMatiere()->Existe(c.NumeroMatiere)) c.NumeroMatiere = defaut.NumeroMatiere;
    if (c.NumeroSite != 0 && !b->XiSite()->Existe(c.NumeroSite)) c.NumeroSite = 0;
    if (!b->XiPonderation()->Existe(c.NumeroPonderation)) c.NumeroPonderation = defaut.NumeroPonderation;
    if (!b->XiAlternance()->Existe(c.NumeroAlternance))
        c.NumeroAlternance = b->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
    if (!b->XiModalite()->Existe(c.NumeroModalite)) c.NumeroModalite = defaut.NumeroModalite;
}

// 2 -------------------------------------------------------------------------------------------

namespace verifications_cours {
TypeParenteCours ParenteAttendue(uint32_t ACours, const TypeFamille& AFamille) {
    if (AFamille.Pere != ACours) return CoursFils;
    return AFamille.NombreFils > 0 ? CoursPere : CoursSimple;
}
} // namespace verifications_cours

void TVerificateurParenteEtCoursPereDeCours::Tester(uint32_t ANumero, TOptionsVerificationArticle&,
                                                    ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const TypeCours& c = O::Lire(BaseXiBrv(), ANumero);
    const verifications_cours::TypeFamille f = verifications_cours::Famille(BaseXiBrv(), ANumero);
    if (c.Parente != verifications_cours::ParenteAttendue(ANumero, f) || c.NumeroCoursPere != f.Pere ||
        (f.Pere != ANumero && f.NombreFils > 0))
        O::Erreur(u"Désynchronisation entre Parente / NumeroCoursPere et les relations cours ", AResultat);
}

bool TVerificateurParenteEtCoursPereDeCours::CorrigerArticleNumero(void* ARecord, uint32_t ANumero) {
    const verifications_cours::TypeFamille f = verifications_cours::Famille(BaseXiBrv(), ANumero);
    verifications_cours::Record(ARecord).Parente = verifications_cours::ParenteAttendue(ANumero, f);
    verifications_cours::Record(ARecord).NumeroCoursPere = f.Pere;
    return true;
}

// 3 -------------------------------------------------------------------------------------------

void TVerificateurDureeNulleDeCours::Tester(uint32_t ANumero, TOptionsVerificationArticle&,
                                            ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    if (O::Lire(BaseXiBrv(), ANumero).Duree == 0) O::Erreur(u"Duree 0", AResultat);
}

// 4 -------------------------------------------------------------------------------------------

void TVerificateurNumeroCalendrierDeCours::Tester(uint32_t ANumero, TOptionsVerificationArticle&,
                                                  ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TXiCalendrier* calendriers = BaseXiBrv()->XiCalendrier();
    const TypeCours& c = O::Lire(BaseXiBrv(), ANumero);
    if (c.StatutCours != EnseignementNormal) return;
    const bool valide =
        c.NumeroCalendrier == 0 ? !calendriers->ExisteCalendrier() : calendriers->Existe(c.NumeroCalendrier);
    if (!valide) O::Erreur(u"NumeroCalendrier", AResultat);
}

bool TVerificateurNumeroCalendrierDeCours::CorrigerArticleNumero(void* ARecord, uint32_t ANumero) {
    TXiCalendrier* calendriers = BaseXiBrv()->XiCalendrier();
    uint32_t choisi = 0;
    for (uint32_t rang = 1; uint32_t cal = calendriers->CalendrierDeRang(rang); ++rang)
        if (BaseXiBrv()->RequetesCours()->CoursAlignesSurCalendrier(ANumero, cal)) {
            choisi = cal;
            break;
        }
    if (choisi == 0) choisi = calendriers->CalendrierDeRang(1);
    if (choisi == 0) return false;
    verifications_cours::Record(ARecord).NumeroCalendrier = choisi;
    return true;
}

// 5 -------------------------------------------------------------------------------------------

void TVerificateurEtatDeCoursFils::Tester(uint32_t ANumero, TOptionsVerificationArticle&,
                                          ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const TypeCours& c = O::Lire(BaseXiBrv(), ANumero);
    if (c.Parente != CoursFils || c.StatutCours == EnseignementNormal) return;
    TypeCours pere;
    if (BaseXiBrv()->XiCours()->TryLireArticle(c.NumeroCoursPere, pere) && pere.Etat != c.Etat)
        O::Erreur(u"Etat de cours fils différent du père", AResultat);
}

void TVerificateurEtatDeCoursFils::CorrigerArticle(void* ARecord) {
    TypeCours& c = verifications_cours::Record(ARecord);
    TypeCours pere;
    if (!BaseXiBrv()->XiCours()->TryLireArticle(c.NumeroCoursPere, pere)) return;
    c.Etat = pere.Etat;
    if (verifications_cours::EstNonPlace(c)) {
        c.DomaineCours.Vider();
        c.Place = O::NonPlace(BaseXiBrv());
    }
}

// 6 -------------------------------------------------------------------------------------------

void TVerificateurCoursPereSansFils::Tester(uint32_t ANumero, TOptionsVerificationArticle&,
                                            ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const TypeCours& c = O::Lire(BaseXiBrv(), ANumero);
    if (c.StatutCours == EnseignementNormal && c.Parente == CoursPere &&
        verifications_cours::Famille(BaseXiBrv(), ANumero).NombreFils == 0)
        O::Erreur(u"Cours père sans fils", AResultat);
}

void TVerificateurCoursPereSansFils::CorrigerArticle(void* ARecord) {
    TypeCours& c = verifications_cours::Record(ARecord);
    c.Parente = CoursSimple;
    c.Place = O::NonPlace(BaseXiBrv());
    c.Etat = EnEchec;
    c.DomaineCours.Vider();
    c.ModeRepartition = TypeModeRepartition::Aucun;
    if (c.Periode != SemaineAB) c.Periode = SemaineQ;
}

// 7 -------------------------------------------------------------------------------------------

namespace verifications_cours {
constexpr TypeGenreRessource GenresFils[] = {Professeur, Classe, Salle, PartieDivision};

// Whether the father holds a resource linked to this one: the class of a class part and, with
// AMembres, the parts of a class.
bool LieeDansLePere(TBaseXiBrv* ABase, uint32_t APere, TypeGenreRessource AGenre, uint32_t ARessource,
                    bool AMembres) {
    TypeListeGenreRessourceEtNumero liees;
    ABase->RequetesRessource()->RessourcesLiees(AGenre, ARessource, AMembres, true, false, false, liees);
    for (const TypeGenreRessourceEtNumero& l : liees)
        if (CoursALaRessource(ABase, APere, l.Genre, l.Numero)) return true;
    return false;
}
} // namespace verifications_cours

void TVerificateurRessourcesDeCoursFils::Tester(uint32_t ANumero, TOptionsVerificationArticle&,
                                                ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    FGenreNumeroErreurs.clear();
    TBaseXiBrv* b = BaseXiBrv();
    const TypeCours& c = O::Lire(b, ANumero);
    if (c.StatutCours != EnseignementNormal || c.Parente != CoursFils) return;
    const uint32_t pere = c.NumeroCoursPere;
    TXiRelationCoursRessource* relations = b->XiRelationCoursRessource();
    for (TypeGenreRessource genre : verifications_cours::GenresFils)
        for (uint32_t r : relations->NumerosRelationsDuCoursParGenre(ANumero, genre)) {
            const uint32_t ressource = relations->GetArticleExistant(r)->Contenu().NumeroRessource;
            if (verifications_cours::CoursALaRessource(b, pere, genre, ressource)) continue;
            if (genre == PartieDivision && verifications_cours::LieeDansLePere(b, pere, genre, ressource, false)) continue;
            FGenreNumeroErreurs.insert({uint8_t(genre), ressource});
        }
    if (!FGenreNumeroErreurs.empty()) O::Erreur(u"Cours fils avec ressources pas dans le père", AResultat);
}

void TVerificateurRessourcesDeCoursFils::Corriger(uint32_t ANumero, TOptionsVerificationArticle& AOptions,
                                                  ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    if (AOptions.NombreCorrections != 1) {
        TVerificationCoursSuppression::SupprimerCours(BaseXiBrv(), ANumero, AResultat);
        AOptions.SetArretDemande(true);
        return;
    }
    TBaseXiBrv* b = BaseXiBrv();
    bool reussi = true;
    String cause;
    try {
        ComPtr<IServiceCours> cours = TFournisseurVerification::Service<IServiceCours>(b);
        const TypeCours c = O::Lire(b, ANumero);
        const uint32_t pere = c.NumeroCoursPere;
        for (const auto& [g, ressource] : FGenreNumeroErreurs) {
            const TypeGenreRessource genre = TypeGenreRessource(g);
            if (O::EstPlace(c)) {
                TypeOptionsDeposeCours options;
                options.Include(cAutoriserDeposeVerrouilles).Include(cExtraireCoursDepose);
                cours->DeposerCours(pere, CDomainePlein, options);
            }
            const bool dansLePere = verifications_cours::LieeDansLePere(b, pere, genre, ressource, true);
            const TypeRefus refus =
                dansLePere ? cours->ModifierRessourceCours(ANumero, genre, ressource, 0, CDomainePlein, {})
                           : cours->ModifierRessourceCours(pere, genre, 0, ressource, CDomainePlein, {});
            if (!refus.Empty()) {
                reussi = false;
                break;
            }
        }
    } catch (const Exception& e) {
        reussi = false;
        cause = e.Message();
    }
    FGenreNumeroErreurs.clear();
    if (!reussi) {
        O::Erreur(u"Erreur à la correction TVerificateurRessourcesDeCoursFils", AResultat);
        if (!cause.empty()) AjouterErreurResultat(ComPtr<IErreur>(new TErreur(cause)).get(), AResultat, u"");
    }
    AOptions.Continuer = true;
}

// 8 -------------------------------------------------------------------------------------------

namespace verifications_cours {
TypeDomaine DomainePotentielElargi(TBaseXiBrv* ABase, const TypeCours& ACours) {
    return ABase->RequetesDomaines()->DomainePeriodesCalendrier(ACours.DomainePotentiel,
                                                                ACours.NumeroCalendrier);
}
} // namespace verifications_cours

void TVerificateurDomainePotentielDeCours::Tester(uint32_t ANumero, TOptionsVerificationArticle&,
                                                  ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const TypeCours& c = O::Lire(BaseXiBrv(), ANumero);
    if (c.StatutCours == EnseignementNormal &&
        !(c.DomainePotentiel == verifications_cours::DomainePotentielElargi(BaseXiBrv(), c)))
        O::Erreur(Format(u"DomainePotentiel non conforme pour le cours numéro %d", ANumero), AResultat);
}

void TVerificateurDomainePotentielDeCours::CorrigerArticle(void* ARecord) {
    verifications_cours::Record(ARecord).DomainePotentiel = verifications_cours::DomainePotentielElargi(BaseXiBrv(), verifications_cours::Record(ARecord));
}

// 9 -------------------------------------------------------------------------------------------

TypeDomaine TVerificateurDomaineCoursDeCours::DomaineAttendu(const TypeCours& ACours) const {
    const TypeDomaine annee =
        BaseXiBrv()->ParametresAnnee()->DomainesFrequences()[GenrePeriodeEnFrequencePlace(ACours.Periode)];
    return O::Semaines(verifications_cours::DomainePotentielElargi(BaseXiBrv(), ACours) * annee);
}

void TVerificateurDomaineCoursDeCours::Tester(uint32_t ANumero, TOptionsVerificationArticle&,
                                              ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const TypeCours& c = O::Lire(BaseXiBrv(), ANumero);
    if (c.StatutCours != EnseignementNormal) return;
    if (verifications_cours::EstNonPlace(c) && !verifications_cours::EstVide(c.DomaineCours))
        O::Erreur(u"DomaineCours non vide", AResultat);
    else if (O::EstPlace(c) && !(c.DomaineCours == DomaineAttendu(c)))
        O::Erreur(Format(u"DomaineCours %s non conforme aux périodes (cours %u père %u)",
                         c.DomaineCours.ToString(), ANumero, c.NumeroCoursPere),
                  AResultat);
}

void TVerificateurDomaineCoursDeCours::CorrigerArticle(void* ARecord) {
    TypeCours& c = verifications_cours::Record(ARecord);
    if (O::EstPlace(c))
        c.DomaineCours = DomaineAttendu(c);
    else
        c.DomaineCours.Vider();
}

// 10 ------------------------------------------------------------------------------------------

void TVerificateurNonPlaceDeCours::Tester(uint32_t ANumero, TOptionsVerificationArticle&,
                                          ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const TypeCours& c = O::Lire(BaseXiBrv(), ANumero);
    if (c.StatutCours == EnseignementNormal && c.Parente != CoursFils && verifications_cours::EstNonPlace(c) &&
        c.Place != O::NonPlace(BaseXiBrv()))
        O::Erreur(u"Place < NONPLACE pour état non placé", AResultat);
}

void TVerificateurNonPlaceDeCours::CorrigerArticle(void* ARecord) {
    verifications_cours::Record(ARecord).Place = O::NonPlace(BaseXiBrv());
}

// 11 ------------------------------------------------------------------------------------------

void TVerificateurPeriodeEtDomaineDeCoursPlace::Tester(uint32_t ANumero, TOptionsVerificationArticle&,
                                                       ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const TypeCours& c = O::Lire(BaseXiBrv(), ANumero);
    if (c.StatutCours != EnseignementNormal || c.Parente == CoursFils || !O::EstPlace(c)) return;
    const TypeDomaine sansCours = BaseXiBrv()->RequetesDomaines()->DomaineAnneeScolaire();
    if (verifications_cours::EstVide(c.DomainePotentiel - sansCours)) return;
    if (c.Periode == SemaineQ)
        O::Erreur(Format(u"Cours PeriodeQ et placé %d", ANumero), AResultat);
    else if (verifications_cours::EstVide(c.DomaineCours))
        O::Erreur(Format(u"Cours placé avec domaine vide %d", ANumero), AResultat);
}

bool TVerificateurPeriodeEtDomaineDeCoursPlace::CorrigerArticleNumero(void* ARecord, uint32_t ANumero) {
    O::DeplacerEnNonPlace(BaseXiBrv(), ANumero, verifications_cours::Record(ARecord));
    return true;
}

// 12 ------------------------------------------------------------------------------------------

void TVerificateurCoursSansRessource::Tester(uint32_t ANumero, TOptionsVerificationArticle&,
                                             ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const TypeCours& c = O::Lire(BaseXiBrv(), ANumero);
    const verifications_cours::TypeFamille f = verifications_cours::Famille(BaseXiBrv(), ANumero);
    if (c.StatutCours == EnseignementNormal && f.Pere == ANumero && f.NombreFils == 0 &&
        BaseXiBrv()->XiRelationCoursRessource()->NumerosRelationsDuCours(ANumero).empty())
        O::Erreur(u"Cours sans ressource", AResultat);
}

// 13 ------------------------------------------------------------------------------------------

void TVerificateurConseilDeCours::Tester(uint32_t ANumero, TOptionsVerificationArticle&,
                                         ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    if (O::Lire(BaseXiBrv(), ANumero).StatutCours == ConseilDeClasse &&
        BaseXiBrv()->XiConseilDeClasse()->ConseilDuCours(ANumero) == 0)
        O::Erreur(u"ConseilDeClasse inexistant", AResultat);
}

// 14 ------------------------------------------------------------------------------------------

void TVerificateurCoursFilsNonPlace::Tester(uint32_t ANumero, TOptionsVerificationArticle&,
                                            ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const TypeCours& c = O::Lire(BaseXiBrv(), ANumero);
    if (c.Parente == CoursFils && c.Place >= O::NonPlace(BaseXiBrv()))
        O::Erreur(u"Cours fils en place NONPLACE", AResultat);
}

// 15 ------------------------------------------------------------------------------------------

void TVerificateurDepassementGrilleDeCours::Tester(uint32_t ANumero, TOptionsVerificationArticle&,
                                                   ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TBaseXiBrv* b = BaseXiBrv();
    const TypeCours& c = O::Lire(b, ANumero);
    const uint32_t parJour = O::PlacesParJour(b);
    if (c.StatutCours != EnseignementNormal || parJour == 0) return;
    if (c.Parente == CoursFils) {
        TypeCours pere;
        if (b->XiCours()->TryLireArticle(c.NumeroCoursPere, pere) && c.Place % parJour + c.Duree > pere.Duree)
            O::Erreur(u"Cours fils débordant de son père", AResultat);
    } else if (O::EstPlace(c) && c.Place % parJour + c.Duree > parJour) {
        O::Erreur(u"Cours débordant de la grille", AResultat);
    }
}

bool TVerificateurDepassementGrilleDeCours::CorrigerArticleNumero(void* ARecord, uint32_t ANumero) {
    TBaseXiBrv* b = BaseXiBrv();
    TypeCours& c = verifications_cours::Record(ARecord);
    const uint32_t parJour = O::PlacesParJour(b);
    if (c.Parente != CoursFils) {
        c.Duree = parJour - c.Place % parJour;
        return true;
    }
    TypeCours pere;
    if (!b->XiCours()->TryLireArticle(c.NumeroCoursPere, pere)) return false;
    if (c.Place < pere.Duree) {
        c.Duree = pere.Duree - c.Place;
        return true;
    }
    if (pere.Duree >= parJour) return false;
    // The father is lengthened to hold the child and, with all its children, made not placed;
    // it is written too, or the child would overflow it again.
    pere.Duree = c.Place + 1;
    O::DeplacerEnNonPlace(b, c.NumeroCoursPere, pere);
    b->XiCours()->ModifierArticle(c.NumeroCoursPere, pere);
    c.Duree = 1;
    O::DeplacerEnNonPlace(b, ANumero, c);
    return true;
}

// 16 ------------------------------------------------------------------------------------------

void TVerificateurChampsDeCoursFilsOuSimple::Tester(uint32_t ANumero, TOptionsVerificationArticle&,
                                                    ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const TypeCours& c = O::Lire(BaseXiBrv(), ANumero);
    if ((c.Parente == CoursFils || c.Parente == CoursSimple) && c.InfosCours.Contains(0))
        O::Erreur(u"InfosCours (pour cours fils ou simple)", AResultat);
}

void TVerificateurChampsDeCoursFilsOuSimple::CorrigerArticle(void* ARecord) {
    verifications_cours::Record(ARecord).InfosCours.Exclude(0);
}

// 17 ------------------------------------------------------------------------------------------

void TVerificateurCoenseignementDeCours::Tester(uint32_t ANumero, TOptionsVerificationArticle&,
                                                ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const TypeCours& c = O::Lire(BaseXiBrv(), ANumero);
    if (c.CoEnseignement &&
        !BaseXiBrv()->RequetesCours()->CoEnseignementPossible(ANumero, c.DomainePotentiel))
        O::Erreur(u"CoEnseignement", AResultat);
}

void TVerificateurCoenseignementDeCours::CorrigerArticle(void* ARecord) {
    verifications_cours::Record(ARecord).CoEnseignement = false;
}

// 18 ------------------------------------------------------------------------------------------

void TVerificateurModeRepartitionReelDeCours::Tester(uint32_t ANumero, TOptionsVerificationArticle&,
                                                     ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const TypeCours& c = O::Lire(BaseXiBrv(), ANumero);
    const bool aucun = c.ModeRepartitionReel == TypeModeRepartition::Aucun;
    if ((c.Parente == CoursPere) == aucun) O::Erreur(u"ModeRepartitionReel", AResultat);
}

void TVerificateurModeRepartitionReelDeCours::CorrigerArticle(void* ARecord) {
    TypeCours& c = verifications_cours::Record(ARecord);
    c.ModeRepartitionReel =
        c.Parente == CoursPere ? TypeModeRepartition::Personnalise : TypeModeRepartition::Aucun;
    c.CoEnseignement = false;
}

// 19 ------------------------------------------------------------------------------------------

void TVerificateurNomDeGroupePreciseDeCours::Tester(uint32_t ANumero, TOptionsVerificationArticle&,
                                                    ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    FRelationsDupliquees.Clear();
    TXiRelationCoursRessource* relations = BaseXiBrv()->XiRelationCoursRessource();
    std::map<String, int> parNom;
    for (uint32_t r : relations->NumerosRelationsDuCours(ANumero)) {
        const String& nom = relations->GetArticleExistant(r)->Contenu().NomGroupe;
        if (!nom.empty()) ++parNom[nom];
    }
    String noms;
    for (uint32_t r : relations->NumerosRelationsDuCours(ANumero)) {
        const String& nom = relations->GetArticleExistant(r)->Contenu().NomGroupe;
        if (nom.empty() || parNom[nom] < 2) continue;
        FRelationsDupliquees.Add(r);
    }
    for (const auto& [nom, nombre] : parNom)
        if (nombre >= 2) noms += u" \"" + nom + u"\"";
    if (!noms.empty()) O::Erreur(u"Duplication de nom(s) de groupe précisé :" + noms, AResultat);
}

namespace verifications_cours {
// Two children of the father starting at the same offset in the same week (A or B).
bool FilsEnCollision(TBaseXiBrv* ABase, uint32_t APere, uint32_t ADuree) {
    std::vector<bool> semaineA(ADuree), semaineB(ADuree);
    for (uint32_t fils : ABase->XiCours()->NumerosCoursFils(APere)) {
        const TypeCours& c = O::Lire(ABase, fils);
        if (c.Place >= ADuree) continue;
        const bool a = c.Periode != SemaineB, bb = c.Periode != SemaineA;
        if ((a && semaineA[c.Place]) || (bb && semaineB[c.Place])) return true;
        if (a) semaineA[c.Place] = true;
        if (bb) semaineB[c.Place] = true;
    }
    return false;
}
} // namespace verifications_cours

void TVerificateurNomDeGroupePreciseDeCours::Corriger(uint32_t ANumero, TOptionsVerificationArticle& AOptions,
                                                      ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TBaseXiBrv* b = BaseXiBrv();
    try {
        ComPtr<IServiceRessourceCoursDirect> ressources = TFournisseurVerification::Service<IServiceRessourceCoursDirect>(b);
        TypePrecisionsRelation precisions;
        precisions.Include(cccNomGroupeRelation);
        for (uint32_t r : FRelationsDupliquees)
            ressources->ModifierPrecisionDeRelation(r, precisions, 0, 0, 0, u"");
        const TypeCours c = O::Lire(b, ANumero);
        if (verifications_cours::FilsEnCollision(b, ANumero, c.Duree)) {
            if (c.Parente != CoursPere) return;
            // Without a distribution mode the children may start together.
            TypeCours sansMode = c;
            sansMode.ModeRepartition = TypeModeRepartition::Aucun;
            if (sansMode.Periode == SemaineA || sansMode.Periode == SemaineB) sansMode.Periode = SemaineQ;
            TFournisseurVerification::Service<IServiceCorrectionCoursDirect>(b)->DoModifierCours_Corr(ANumero, sansMode);
        }
    } catch (const Exception&) {
        O::Erreur(Format(u"Suppression du mode de répartition impossible pour le cours numéro %d", ANumero),
                  AResultat);
    }
    FRelationsDupliquees.Clear();
    AOptions.Continuer = false;
    AOptions.SetArretDemande(true);
}

// 20 ------------------------------------------------------------------------------------------

void TVerificateurPrecisionDeGroupeUnSeulProfesseur::Tester(uint32_t ANumero, TOptionsVerificationArticle&,
                                                            ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    FNumeroRelation = 0;
    TBaseXiBrv* b = BaseXiBrv();
    const TypeCours& c = O::Lire(b, ANumero);
    if (c.StatutCours != EnseignementNormal || c.Parente == CoursFils) return;
    const std::vector<uint32_t> profs =
        b->XiRelationCoursRessource()->NumerosRelationsDuCoursParGenre(ANumero, Professeur);
    if (profs.size() != 1) return;
    const String& nom = b->XiRelationCoursRessource()->GetArticleExistant(profs[0])->Contenu().NomGroupe;
    if (nom.empty() || nom == b->RequetesServiceGEP()->NomGroupeGEPDuCours(ANumero)) return;
    FNumeroRelation = profs[0];
    O::Erreur(u"Cours à un seul prof non fils avec une précision de Groupe non issue des services GEP",
              AResultat);
}

void TVerificateurPrecisionDeGroupeUnSeulProfesseur::Corriger(uint32_t ANumero,
                                                              TOptionsVerificationArticle& AOptions,
                                                              ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    if (AOptions.NombreCorrections != 1) {
        SuppressionArticle(ANumero, AResultat);
        AOptions.SetArretDemande(true);
        return;
    }
    try {
        TypePrecisionsRelation precisions;
        precisions.Include(cccNomGroupeRelation);
        TFournisseurVerification::Service<IServiceRessourceCoursDirect>(BaseXiBrv())
            ->ModifierPrecisionDeRelation(FNumeroRelation, precisions, 0, 0, 0, u"");
        AOptions.Continuer = true;
    } catch (const Exception&) {
        GenerationErreurStandard(u"Réparation cours pour vider NomGroupe impossible", ANumero, AResultat);
        AOptions.Continuer = false;
    }
}

// 21 ------------------------------------------------------------------------------------------

void TVerificateurCoursPlaceDansGrille::Tester(uint32_t ANumero, TOptionsVerificationArticle&,
                                               ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const TypeCours& c = O::Lire(BaseXiBrv(), ANumero);
    if (c.Parente != CoursFils && (c.StatutCours == EnseignementNormal || O::EstSubstitution(c)) &&
        O::EstPlace(c) && c.Place >= O::NonPlace(BaseXiBrv()))
        O::Erreur(u"Début cours placé hors grille", AResultat);
}

void TVerificateurCoursPlaceDansGrille::Corriger(uint32_t ANumero, TOptionsVerificationArticle& AOptions,
                                                 ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    if (AOptions.NombreCorrections != 1) {
        GenerationErreurStandard(u"Echec à la correction", ANumero, AResultat);
        AOptions.Continuer = false;
        AOptions.SetArretDemande(true);
        return;
    }
    try {
        TypeRefus refus;
        ComPtr<IServiceCours> cours = TFournisseurVerification::Service<IServiceCours>(BaseXiBrv());
        if (O::EstSubstitution(O::Lire(BaseXiBrv(), ANumero))) {
            TypeOptionsSuppressionCours options;
            options.Include(cAutoriserSuppressionVerrouilles).Include(cSupprimerAussiSurDomaineCloture);
            refus = cours->SupprimerCours(ANumero, options);
        } else {
            TypeOptionsDeposeCours options;
            options.Include(cAutoriserDeposeVerrouilles);
            refus = cours->DeposerCours(ANumero, CDomainePlein, options);
        }
        if (refus.Empty()) {
            AOptions.Continuer = true;
            return;
        }
    } catch (const Exception&) {
    }
    // Refused or raised: reported, not tested again.
    GenerationErreurStandard(u"Réparation cours hors grille impossible", ANumero, AResultat);
    AOptions.Continuer = false;
}

// 22 ------------------------------------------------------------------------------------------

void TVerificateurCoursNormalDeCoursSubstitut::Tester(uint32_t ANumero, TOptionsVerificationArticle&,
                                                      ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TBaseXiBrv* b = BaseXiBrv();
    if (!O::EstSubstitution(O::Lire(b, ANumero))) return;
    TXiRelationCoursSubstitut* substitutions = b->XiRelationCoursSubstitut();
    for (uint32_t r : substitutions->NumerosRelationsDuCoursSubstitut(ANumero)) {
        const TypeRelationCoursSubstitut& s = substitutions->GetArticleExistant(r)->Contenu();
        if (b->XiCours()->EstAnnulableSurDomaine(s.NumeroCoursNormal, s.Domaine)) continue;
        O::Erreur(Format(u"Cours normal %d de substitut %d: pas annulable sur le domaine substitué",
                         s.NumeroCoursNormal, ANumero),
                  AResultat);
        return;
    }
}

// 23 ------------------------------------------------------------------------------------------

namespace verifications_cours {
// Whether the identifier belongs to the run 4294967295, 4294967294 ... of identifiers that
// courses hold.
bool DansSuiteIdentifiantsReserves(TXiCours* ACours, uint32_t AIdentifiant) {
    std::set<uint32_t> identifiants;
    for (uint32_t n : ACours->TousLesNumeros())
        identifiants.insert(ACours->GetArticleExistant(n)->Contenu().IdentifiantCours);
    for (uint32_t id = 0xFFFFFFFFu; identifiants.count(id); --id)
        if (id == AIdentifiant) return true;
    return false;
}
} // namespace verifications_cours

void TVerificateurEtatDeCoursSubstitut::Tester(uint32_t ANumero, TOptionsVerificationArticle&,
                                               ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const TypeCours& c = O::Lire(BaseXiBrv(), ANumero);
    if (O::EstSubstitution(c) && verifications_cours::EstNonPlace(c) &&
        !verifications_cours::DansSuiteIdentifiantsReserves(BaseXiBrv()->XiCours(), c.IdentifiantCours))
        O::Erreur(u"Cours substitut non placé", AResultat);
}

// 24 ------------------------------------------------------------------------------------------

namespace verifications_cours {
std::set<uint32_t> Professeurs(TBaseXiBrv* ABase, uint32_t ACours) {
    std::set<uint32_t> profs;
    TXiRelationCoursRessource* relations = ABase->XiRelationCoursRessource();
    for (uint32_t r : relations->NumerosRelationsDuCoursParGenre(ACours, Professeur))
        profs.insert(relations->GetArticleExistant(r)->Contenu().NumeroRessource);
    return profs;
}
} // namespace verifications_cours

void TVerificateurIdentifiantCoursFils::Tester(uint32_t ANumero, TOptionsVerificationArticle&,
                                               ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TBaseXiBrv* b = BaseXiBrv();
    const TypeCours& c = O::Lire(b, ANumero);
    if (c.Parente != CoursFils) return;
    for (uint32_t frere : b->XiRelationCours()->CoursFils(c.NumeroCoursPere)) {
        TypeCours f;
        if (frere == ANumero || !b->XiCours()->TryLireArticle(frere, f)) continue;
        if (f.IdentifiantCours != c.IdentifiantCours || f.NumeroCalendrier != c.NumeroCalendrier) continue;
        const bool quinzaines = (c.Periode == SemaineA && f.Periode == SemaineB) ||
                                (c.Periode == SemaineB && f.Periode == SemaineA);
        if (quinzaines && verifications_cours::Professeurs(b, ANumero) == verifications_cours::Professeurs(b, frere)) continue;
        O::Erreur(Format(u"Frère de même identifiant (%d)", frere), AResultat);
        return;
    }
}

void TVerificateurIdentifiantCoursFils::Corriger(uint32_t ANumero, TOptionsVerificationArticle& AOptions,
                                                 ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    try {
        TypeCours c = O::Lire(BaseXiBrv(), ANumero);
        c.IdentifiantCours = 0;
        TFournisseurVerification::Service<IServiceCorrectionCoursDirect>(BaseXiBrv())->DoModifierCours_Corr(ANumero, c);
    } catch (const Exception& e) {
        ComPtr<IErreur> detail(new TErreur(u"Erreur lors de la correction : " + e.Message()));
        AjouterErreurResultat(detail.get(), AResultat,
                              u"Erreur à la correction TVerificateurIdentifiantCoursFils");
    }
    AOptions.Continuer = false;
    AOptions.SetArretDemande(true);
}

// 25 ------------------------------------------------------------------------------------------

void TVerificateurDureeDeCoursTropGrande::Tester(uint32_t ANumero, TOptionsVerificationArticle&,
                                                 ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const TypeCours& c = O::Lire(BaseXiBrv(), ANumero);
    if (c.StatutCours == EnseignementNormal && verifications_cours::EstNonPlace(c) && c.Duree > O::PlacesParJour(BaseXiBrv()))
        O::Erreur(u"Duree > Places Par Jour", AResultat);
}

void TVerificateurDureeDeCoursTropGrande::CorrigerArticle(void* ARecord) {
    verifications_cours::Record(ARecord).Duree = O::PlacesParJour(BaseXiBrv());
}

// 26 ------------------------------------------------------------------------------------------

void TVerificateurVerrouJauneSurCoursPlace::Tester(uint32_t ANumero, TOptionsVerificationArticle&,
                                                   ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const TypeCours& c = O::Lire(BaseXiBrv(), ANumero);
    if (c.VerrouJaune && verifications_cours::EstNonPlace(c)) O::Erreur(u"Verrou jaune sur cours non placé", AResultat);
}

void TVerificateurVerrouJauneSurCoursPlace::CorrigerArticle(void* ARecord) {
    verifications_cours::Record(ARecord).VerrouJaune = false;
}

// The year's fortnights -----------------------------------------------------------------------

void TVerificateurDomaineFrequence::Tester(TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const TypeDomainesFrequences& f =
        static_cast<TBaseXiBrv*>(FBaseXi)->ParametresAnnee()->DomainesFrequences();
    FDomaineCommun = O::Semaines(f[QZ1] * f[QZ2]);
    if (!FDomaineCommun.EstVide())
        AResultat = new TErreur(
            Format(u"Erreur domaine fréquences : %s est à la fois Qz1 et Qz2", FDomaineCommun.ToString()));
}

void TVerificateurDomaineFrequence::Corriger(TOptionsVerificationArticle& AOptions,
                                             ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    AOptions.Continuer = false;
    if (FDomaineCommun.EstVide()) return;
    TBaseXiBrv* b = static_cast<TBaseXiBrv*>(FBaseXi);
    try {
        ComPtr<ITransactionBase> transaction;
        b->DebuterTransaction(false, transaction);
        TypeDomainesFrequences f = b->ParametresAnnee()->DomainesFrequences();
        f[QZ2] = f[QZ2] - FDomaineCommun;
        bool depositionnes = false;
        TFournisseurVerification::Service<IServiceGestionFrequences>(b)->AffecterDomainesFrequences(f, true, depositionnes);
        if (depositionnes) {
            transaction->Annuler();
            AResultat = new TErreur(u"La correction dépositionne des cours. Faire celle-ci à la main");
        } else {
            transaction->Valider();
            AResultat = new TErreur(Format(u"Correction domaine fréquences : %s est passé en Qz1 uniquement",
                                           FDomaineCommun.ToString()));
        }
    } catch (const Exception& e) {
        AResultat = new TErreur(e.Message());
    }
    FDomaineCommun.Vider();
}
