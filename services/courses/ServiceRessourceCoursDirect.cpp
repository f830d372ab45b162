#include "services/courses/ServiceRessourceCoursDirect.h"

#include "declarations/ServicesEnProcessus.h"
#include "engine/constraints/AnalyseurSuperposition.h"
#include "foundation/rtl/Format.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/cours/RequetesCoursDeRessource.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/results/ResultatsStandards.h"
#include "services/courses/ApplicateurSubstitutionRessource.h"
#include "services/courses/DifferenciationGaev.h"
#include "services/courses/DroitCours.h"
#include "services/courses/RemplacementRessourcesCours.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_Salle.h"

TLX_CLASS_IMPL(TServiceRessourceCoursDirect)

namespace {

constexpr int32_t TypesDeClientRessourcesCours = 10;

bool EstPlaceRessourcesCours(const TypeCours& ACours) { return ACours.Etat == Impose || ACours.Etat == Pose; }

// No child of the father uses the resource; for a room, the children use it fewer times than the
// father holds it.
bool RessourceDuPereInutiliseeParFils(TBaseXiBrv* ABase, uint32_t APere, TypeGenreRessource AGenre,
                                      uint32_t ARessource) {
    TXiRelationCoursRessource* relations = ABase->XiRelationCoursRessource();
    size_t usages = 0;
    for (uint32_t fils : ABase->XiCours()->NumerosCoursFils(APere))
        usages += relations->NumerosRelationsDuCoursEtDeLaRessource(fils, AGenre, ARessource).size();
    if (AGenre != Salle) return usages == 0;
    return usages < relations->NumerosRelationsDuCoursEtDeLaRessource(APere, AGenre, ARessource).size();
}

} // namespace

void TServiceRessourceCoursDirect::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    std::vector<TXiClientServeur_*> ressources;
    if (const auto* tables = b->AssocGenre()->TablesDeGenre(TypeInfo<TypeGenreRessource>())) ressources = *tables;
    TXiClientServeur_* relations = b->XiRelationCoursRessource();
    EnregistrerService(
        IServiceRessourceCoursDirect::Declaration(), TypesDeClientRessourcesCours,
        {{u"ModifierPrecisionDeRelation", u"ANumeroRelationCoursRessource", relations},
         {u"ModifierPrecisionDeRelation", u"ANumeroMatiere", b->XiMatiere()},
         {u"ModifierPrecisionDeRelation", u"ANumeroAlternance", b->XiAlternance()},
         {u"ModifierPrecisionDeRelation", u"ANumeroPonderation", b->XiPonderation()},
         {u"ModifierRessources", u"ARessourcesRemplacees.Elements", nullptr, false, u"AGenreRessources", ressources},
         {u"ModifierRessources", u"ARessourcesRemplacantes.Elements", nullptr, false, u"AGenreRessources", ressources},
         {u"ModifierRessources", u"AListeCours.Elements", b->XiCours()},
         {u"SetDomaineRelationCoursRessource", u"ANumerosRessourcesRemplacantes.Elements", nullptr, false,
          u"AGenreRessourcesRemplacantes", ressources},
         {u"SetDomaineRelationCoursRessource", u"ARelation", relations},
         {u"ModifierMatiereProfDansCours", u"ACours", b->XiCours()},
         {u"ModifierMatiereProfDansCours", u"AProf", b->XiProfesseur()},
         {u"ModifierMatiereProfDansCours", u"AMatiere", b->XiMatiere()},
         {u"DifferencierGaev", u"ANoCours", b->XiCours()},
         {u"DifferencierGaev", u"ANoGroupeRemplace", b->XiGroupe()},
         {u"DifferencierGaev", u"ANoGroupeRemplacant", b->XiGroupe()}});
}

// ---------------------------------------------------------------------------------------------
// Precisions and subjects

void TServiceRessourceCoursDirect::ModifierPrecisionDeRelation(uint32_t ANumeroRelationCoursRessource,
                                                               const TypePrecisionsRelation& APrecisions,
                                                               uint32_t ANumeroMatiere, uint32_t ANumeroAlternance,
                                                               uint32_t ANumeroPonderation, const String& ANomGroupe) {
    TBaseXiBrv* b = Base();
    TXiRelationCoursRessource* relations = b->XiRelationCoursRessource();
    relations->VerifierArticle(ANumeroRelationCoursRessource, false);
    b->XiMatiere()->VerifierArticle(ANumeroMatiere, !APrecisions.Contains(cccMatiereRelation));
    b->XiAlternance()->VerifierArticle(ANumeroAlternance, !APrecisions.Contains(cccAlternanceRelation));
    b->XiPonderation()->VerifierArticle(ANumeroPonderation, true);
    TypeRelationCoursRessource l;
    relations->LireArticle(ANumeroRelationCoursRessource, l);
    VerifierDroitCours(b, l.NumeroCours, true);
    if (APrecisions.Contains(cccAlternanceRelation)) l.NumeroAlternance = ANumeroAlternance;
    if (APrecisions.Contains(cccMatiereRelation)) l.NumeroMatiere = ANumeroMatiere;
    if (APrecisions.Contains(cccPonderationRelation)) l.NumeroPonderation = ANumeroPonderation;
    if (APrecisions.Contains(cccNomGroupeRelation)) l.NomGroupe = ANomGroupe;
    ModifierRelation(ANumeroRelationCoursRessource, l);
}

void TServiceRessourceCoursDirect::ModifierMatiereProfDansCours(uint32_t ACours, uint32_t AProf, uint32_t AMatiere) {
    TBaseXiBrv* b = Base();
    b->XiCours()->VerifierArticle(ACours, false);
    b->XiProfesseur()->VerifierArticle(AProf, false);
    b->XiMatiere()->VerifierArticle(AMatiere, false);
    VerifierDroitCours(b, ACours, true);
    TXiRelationCoursRessource* relations = b->XiRelationCoursRessource();
    const uint32_t lien = relations->ChercherRelation(ACours, Professeur, AProf);
    if (lien == 0) throw EOperationNonApplicable(u"Ce prof n'est pas dans le cours spécifié");
    TypeRelationCoursRessource l;
    relations->LireArticle(lien, l);
    if (l.NumeroMatiere == AMatiere) return;
    l.NumeroMatiere = AMatiere;
    ModifierRelation(lien, l);
}

// ---------------------------------------------------------------------------------------------
// Operations of other work

TypeRefusMultiple TServiceRessourceCoursDirect::ModifierRessources(std::span<const uint32_t> AListeCours,
                                                                   TypeGenreRessource AGenreRessources,
                                                                   const TCardinalDynArray& ARessourcesRemplacees,
                                                                   const TCardinalDynArray& ARessourcesRemplacantes,
                                                                   const TypeDomaineHebdomadaire& ADomaine,
                                                                   const TypeOptionsModifRessource& AOptions) {
    if (ARessourcesRemplacees.empty() && ARessourcesRemplacantes.empty()) return {};
    // The rights are asked before any course changes.
    for (uint32_t c : AListeCours)
        if (Base()->XiCours()->Existe(c)) VerifierDroitCours(Base(), c, true);
    TRemplacementRessourcesCours remplacement(this, AListeCours, AGenreRessources, ARessourcesRemplacees,
                                              ARessourcesRemplacantes, TypeDomaine(ADomaine), AOptions);
    // One commit for the call: each course's own transaction is nested in it, so that a
    // refused course rolls back alone while an exception takes the whole call back.
    TypeRefusMultiple refus;
    EnTransaction([&] { refus = remplacement.Executer(); });
    return refus;
}

void TServiceRessourceCoursDirect::AppliquerSubstitutionRessources(TSubstitutionRessources* ASubst) {
    // What the map names is checked first: each link exists, each replacement is a room.
    if (ASubst) {
        TXiRelationCoursRessource* liens = Base()->XiRelationCoursRessource();
        TXiSalle* salles = Base()->XiSalle();
        for (const auto& [lien, vecteur] : ASubst->Vecteurs()) {
            liens->VerifierArticle(lien, false);
            if (vecteur)
                for (uint32_t semaine = 1; semaine <= 52; ++semaine)
                    salles->VerifierArticle(vecteur->GetValeur(TypeIntervalleDomaineHebdomadaire(semaine)), true);
        }
    }
    if (!ASubst || ASubst->Vecteurs().empty()) return;
    // One commit for the whole application: a refused step or an exception takes back the
    // courses already unplaced, split or changed.
    TApplicateurSubstitutionRessource applicateur(this, ASubst);
    EnTransaction([&] {
        if (!applicateur.AppliquerSubstitution(0))
            throw EEtapeRefusee(u"Problème application de la substitution ressources");
    });
}

TypeRefus TServiceRessourceCoursDirect::DifferencierGaev(uint32_t ANoCours, uint32_t ANoGroupeRemplace,
                                                         uint32_t& ANoGroupeRemplacant, const String& ANouveauNom,
                                                         const TypeDomaine& ADomaine, bool AGroupeCreeDansTLX) {
    if (Base()->XiCours()->Existe(ANoCours)) VerifierDroitCours(Base(), ANoCours, true);
    return DifferencierGaevDesCours(this, ANoCours, ANoGroupeRemplace, ANoGroupeRemplacant, ANouveauNom, ADomaine,
                                    AGroupeCreeDansTLX);
}

// ---------------------------------------------------------------------------------------------
// Weeks of a link

TypeRefus TServiceRessourceCoursDirect::SetDomaineRelationCoursRessource(
    uint32_t ARelation, const TypeDomaineHebdomadaire& ADomaine, TypeGenreRessource AGenreRessourcesRemplacantes,
    std::span<const uint32_t> ANumerosRessourcesRemplacantes, const TypeOptionsModifRessource& AOptions) {
    TXiRelationCoursRessource* relations = Base()->XiRelationCoursRessource();
    relations->VerifierArticle(ARelation, false);
    VerifierDroitCours(Base(), relations->GetArticleExistant(ARelation)->Contenu().NumeroCours, true);
    if (!ANumerosRessourcesRemplacantes.empty()) {
        TypeRelationCoursRessource l;
        relations->LireArticle(ARelation, l);
        if (AGenreRessourcesRemplacantes != l.GenreRessource)
            throw EArgumentInvalide(u"SetDomaineRelationCoursRessource : on attend des ressources de même genre");
    }
    TypeRefus refus;
    std::vector<uint32_t> filsSuivis;
    try {
        // A refused change is undone: a refusal answers with the base as it was.
        EnTransaction([&] {
            AppliquerDomaineRelation(ARelation, TypeDomaine(ADomaine), ANumerosRessourcesRemplacantes, AOptions,
                                     filsSuivis);
        });
    } catch (ETransmetteurRefus& e) {
        refus = e.Codes;
    }
    return refus;
}

// A father losing a teacher link: the children that teach with that teacher on the link's weeks
// are deleted and, when it was the father's only teacher on those weeks, the father is turned
// into simple courses, both through the course service; a refusal there refuses the change.
void TServiceRessourceCoursDirect::RetirerProfDuPere(uint32_t ARelation, const TypeRelationCoursRessource& ALien,
                                                     const TypeOptionsModifRessource& AOptions) {
    TBaseXiBrv* b = Base();
    std::vector<uint32_t> fils;
    for (uint32_t f : b->XiCours()->NumerosCoursFils(ALien.NumeroCours))
        if (b->RequetesCoursDeRessource()->ChercherAutreCoursDeRessource(Professeur, ALien.NumeroRessource, f,
                                                                         ALien.DomaineRelation, false, {}))
            fils.push_back(f);
    const bool dernierProf = b->XiRelationCoursRessource()->NombreRessourcesDuCoursParGenreSurDomaine(
                                 ALien.NumeroCours, Professeur, ALien.DomaineRelation) == 1;
    ComPtr<IServiceCours> cours;
    GetServiceCours(GetListeProxiesServices(), cours);
    if (!fils.empty() && !cours->Supprimer(fils, TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles}).empty())
        throw ETransmetteurRefus(CODE_REFUS_CORRECTION_FILS);
    SupprimerRelation(ARelation);
    if (dernierProf && !AOptions.Contains(cPourFractionnement)) {
        const uint32_t pere[] = {ALien.NumeroCours};
        if (!cours->CoursPeresEnSimples(pere, true).empty()) throw ETransmetteurRefus(CODE_REFUS_CORRECTION_FILS);
    }
}

void TServiceRessourceCoursDirect::AppliquerDomaineRelation(uint32_t ARelation, const TypeDomaine& ASemaines,
                                                            std::span<const uint32_t> ARemplacants,
                                                            const TypeOptionsModifRessource& AOptions,
                                                            std::vector<uint32_t>& AFilsSuivis) {
    // No compaction hold of its own: the course-service calls below (children deleted, a father
    // turned into simple courses) give theirs back without naming courses, which merges none.
    TBaseXiBrv* b = Base();
    TXiRelationCoursRessource* relations = b->XiRelationCoursRessource();
    TypeRelationCoursRessource l;
    relations->LireArticle(ARelation, l);
    TypeCours c;
    LireCours(l.NumeroCours, c);

    const TypeDomaine d = AOptions.Contains(cForcerDomainePlein)
                              ? CDomainePlein
                              : b->RequetesDomaines()->DomainePeriodesCalendrier(ASemaines, c.NumeroCalendrier);
    const TypeDomaine clotures = AOptions.Contains(cAussiDomaineCloture) || AOptions.Contains(cModificationCollective)
                                     ? CDomaineVide
                                     : DomaineClotureDuCours(l.NumeroCours);
    const TypeDomaine ajoute = d - l.DomaineRelation;
    const TypeDomaine enleve = l.DomaineRelation - d;

    if (!ajoute.EstDisjoint(clotures) || !enleve.EstDisjoint(clotures)) throw ETransmetteurRefus(CODE_REFUS_COURS_CLOTURE);
    if (!AOptions.Contains(cModificationCollective) && !CoEnseignementRespecte(l, enleve, ARemplacants.size()))
        throw ETransmetteurRefus(CODE_REFUS_COENSEIGNEMENT);
    if (!MultipliciteRespectee(ARelation, l, c, AOptions, ARemplacants.size(), ajoute, enleve))
        throw ETransmetteurRefus(CODE_REFUS_MULTIPLICITE);
    if (!ajoute.EstVide() && EstPlaceRessourcesCours(c) && !SansGenantsSurSemainesAjoutees(l.NumeroCours, ajoute))
        throw ETransmetteurRefus(CODE_REFUS_SUPERPOSITION);
    if (!d.EstVide() && d != c.DomainePotentiel && c.Parente != CoursSimple)
        throw ETransmetteurRefus(CODE_REFUS_COURS_NON_SIMPLE);

    auto corrigerFils = [&](const TypeDomaine& ADomaine) {
        try {
            PropagerDomaineAuxFils(l, ADomaine, ARemplacants, AOptions, AFilsSuivis);
        } catch (ETransmetteurRefus&) {
            throw ETransmetteurRefus(CODE_REFUS_CORRECTION_FILS);
        }
    };
    if (d.EstVide()) {
        const bool pereProf = l.GenreRessource == Professeur && c.Parente == CoursPere && ARemplacants.empty() &&
                              !c.DomainePotentiel.EstDisjoint(l.DomaineRelation);
        if (pereProf) {
            RetirerProfDuPere(ARelation, l, AOptions);
            return;
        }
        corrigerFils(CDomaineVide);
        SupprimerRelation(ARelation);
        if (c.Parente == CoursFils && AOptions.Contains(cSupprimerDePereSiInutilisee) &&
            !AOptions.Contains(cSansAjouterAuPere) &&
            (l.GenreRessource == Professeur || l.GenreRessource == PartieDivision || l.GenreRessource == Salle) &&
            RessourceDuPereInutiliseeParFils(b, c.NumeroCoursPere, l.GenreRessource, l.NumeroRessource))
            if (uint32_t duPere = relations->ChercherRelation(c.NumeroCoursPere, l.GenreRessource, l.NumeroRessource))
                SupprimerRelation(duPere);
    } else {
        corrigerFils(d);
        l.DomaineRelation = d;
        ModifierRelation(ARelation, l);
    }
    if (!AOptions.Contains(cSansGererComposantes)) {
        try {
            if (l.GenreRessource == Groupe) ReporterSurComposantesDuGroupe(l, d);
            else if (l.GenreRessource == Classe || l.GenreRessource == PartieDivision)
                ReporterSurGroupesDeLaRessource(l, d);
        } catch (EExceptionSerialisable&) {
            throw ETransmetteurRefus(CODE_REFUS_OPERATION_COMPOSANTE);
        }
    }
}

bool TServiceRessourceCoursDirect::CoEnseignementRespecte(const TypeRelationCoursRessource& ALien,
                                                          const TypeDomaine& AEnleve, size_t ARemplacants) {
    if (AEnleve.EstVide() || ALien.GenreRessource != Professeur) return true;
    if (!Base()->XiCours()->EstCoEnseignementSimple(ALien.NumeroCours)) return true;
    return ARemplacants + Base()->XiRelationCoursRessource()->NombreRessourcesDuCoursParGenreSurDomaine(
                              ALien.NumeroCours, Professeur, AEnleve) > 2;
}

bool TServiceRessourceCoursDirect::MultipliciteRespectee(uint32_t ARelation, const TypeRelationCoursRessource& ALien,
                                                         const TypeCours& ACours, const TypeOptionsModifRessource& AOptions,
                                                         size_t ARemplacants, const TypeDomaine& AAjoute,
                                                         const TypeDomaine& AEnleve) {
    if (ALien.GenreRessource == Professeur && ACours.Parente == CoursFils && !AOptions.Contains(cModificationCollective))
        return AAjoute.EstVide() &&
               !(!AEnleve.EstVide() && AEnleve <= ACours.DomainePotentiel && ARemplacants != 1);
    if (!ARemplacants && !AOptions.Contains(cRemplacantGaranti) && !AEnleve.EstDisjoint(ACours.DomainePotentiel)) {
        TXiRelationCoursRessource* relations = Base()->XiRelationCoursRessource();
        TypeTableauDeRessources r = relations->RessourcesDuCoursParGenre(ALien.NumeroCours, AEnleve);
        bool autreLien = false;
        for (uint32_t n : relations->NumerosRelationsDuCoursEtDeLaRessourceSurDomaine(
                 ALien.NumeroCours, ALien.GenreRessource, ALien.NumeroRessource, AEnleve))
            if (n != ARelation) autreLien = true;
        if (!autreLien) r[ALien.GenreRessource].Remove(ALien.NumeroRessource);
        if (ALien.GenreRessource == Groupe && !AOptions.Contains(cSansGererComposantes)) {
            for (const TypeGenreRessourceEtNumero& comp :
                 Base()->XiRelationGroupeComposante()->ComposantesDuGroupe(ALien.NumeroRessource))
                r[comp.Genre].Remove(comp.Numero);
        } else if (ALien.GenreRessource == Classe || ALien.GenreRessource == PartieDivision) {
            r[Groupe].Clear();
        }
        for (TypeGenreRessource g : {Professeur, Groupe, Classe, PartieDivision, Salle})
            if (r[g].Count() != 0) return true;
        return false;
    }
    return true;
}

bool TServiceRessourceCoursDirect::SansGenantsSurSemainesAjoutees(uint32_t ACours, const TypeDomaine& AAjoute) {
    TypePlaceEtDuree emplacement;
    Base()->XiCours()->GetPlaceEtDuree(ACours, emplacement);
    emplacement.Domaine = AAjoute;
    TAnalyseurSuperposition analyseur(Base(), cAnalyseNormauxTlxAnnuel, cAnnulationsModeNormal);
    const TypeObstaclesSuperposition cherches{rasGenantsCollectifs, rasGenantsSimples, rasGenantsFreres, rasJourFerie};
    return (analyseur.ChercherGenants(ACours, emplacement, cherches) * cherches).Empty();
}

void TServiceRessourceCoursDirect::PropagerDomaineAuxFils(const TypeRelationCoursRessource& ALien,
                                                          const TypeDomaine& ADomaine,
                                                          std::span<const uint32_t> ARemplacants,
                                                          const TypeOptionsModifRessource& AOptions,
                                                          std::vector<uint32_t>& AFilsSuivis) {
    TBaseXiBrv* b = Base();
    TypeCours c;
    LireCours(ALien.NumeroCours, c);
    if (c.Parente != CoursPere) return;
    TXiRelationCoursRessource* relations = b->XiRelationCoursRessource();
    TypeOptionsModifRessource options = AOptions;
    options.Include(cSansAjouterAuPere);
    for (uint32_t fils : b->XiCours()->NumerosCoursFils(ALien.NumeroCours)) {
        std::vector<uint32_t> liens =
            relations->NumerosRelationsDuCoursEtDeLaRessource(fils, ALien.GenreRessource, ALien.NumeroRessource);
        if (ALien.GenreRessource == Classe)
            for (uint32_t partie : relations->NumerosRelationsDuCoursParGenre(fils, PartieDivision)) {
                TypeRelationCoursRessource p;
                relations->LireArticle(partie, p);
                if (b->XiPartieDeClasse()->GetNumeroClasse(p.NumeroRessource) == ALien.NumeroRessource)
                    liens.push_back(partie);
            }
        for (uint32_t lien : liens) {
            TypeRelationCoursRessource f;
            relations->LireArticle(lien, f);
            if (f.DomaineRelation.EstDisjoint(ALien.DomaineRelation)) continue;
            AppliquerDomaineRelation(lien, ADomaine, ARemplacants, options, AFilsSuivis);
            if (f.GenreRessource == ALien.GenreRessource) AFilsSuivis.push_back(fils);
        }
    }
}

void TServiceRessourceCoursDirect::ReporterSurComposantesDuGroupe(const TypeRelationCoursRessource& ALien,
                                                                  const TypeDomaine& ADomaine) {
    TBaseXiBrv* b = Base();
    TXiRelationCoursRessource* relations = b->XiRelationCoursRessource();
    for (const TypeGenreRessourceEtNumero& comp : b->XiRelationGroupeComposante()->ComposantesDuGroupe(ALien.NumeroRessource)) {
        const uint32_t lien = relations->ChercherRelation(ALien.NumeroCours, comp.Genre, comp.Numero);
        if (lien == 0) {
            if (!ADomaine.EstVide())
                throw EOperationNonApplicable(u"Une composante du groupe n'est pas dans le cours");
            continue;
        }
        if (ADomaine.EstVide()) {
            SupprimerRelation(lien);
        } else {
            TypeRelationCoursRessource l;
            relations->LireArticle(lien, l);
            l.DomaineRelation = ADomaine;
            ModifierRelation(lien, l);
        }
    }
}

void TServiceRessourceCoursDirect::ReporterSurGroupesDeLaRessource(const TypeRelationCoursRessource& ALien,
                                                                   const TypeDomaine& ADomaine) {
    TBaseXiBrv* b = Base();
    TXiRelationCoursRessource* relations = b->XiRelationCoursRessource();
    TXiRelationGroupeComposante* composantes = b->XiRelationGroupeComposante();
    for (uint32_t groupe : composantes->NumerosGroupesContenant(ALien.GenreRessource, ALien.NumeroRessource)) {
        const uint32_t lien = relations->ChercherRelation(ALien.NumeroCours, Groupe, groupe);
        if (lien == 0) continue;
        if (ADomaine.EstVide() || composantes->NombreComposantesDuGroupe(groupe) > 1) {
            SupprimerRelation(lien);
        } else {
            TypeRelationCoursRessource l;
            relations->LireArticle(lien, l);
            l.DomaineRelation = ADomaine;
            ModifierRelation(lien, l);
        }
    }
}

void TServiceRessourceCoursDirect::RetirerRessourceDeSesCours(TBaseXiBrv* ABase, TypeGenreRessource AGenre,
                                                              uint32_t ARessource) {
    TXiRelationCoursRessource* relations = ABase->XiRelationCoursRessource();
    const std::vector<uint32_t> liens = relations->NumerosRelationsDeLaRessource(ARessource, AGenre);
    if (liens.empty()) return;
    ComPtr<IServiceRessourceCoursDirect> service;
    GetServiceDeListe(ABase->ListeServices(), service);
    TypeRefus refus;
    const TypeOptionsModifRessource options{cSansGererComposantes};
    for (uint32_t lien : liens) {
        // Emptying a father's link may already have taken its children's.
        if (!relations->Existe(lien)) continue;
        refus += service->SetDomaineRelationCoursRessource(lien, TypeDomaineHebdomadaire(), AGenre, {}, options);
    }
    if (!refus.Empty()) {
        ComPtr<IResultat> r(new TResultatBaseModificationElementImpossible);
        r->Declencher();
    }
}
