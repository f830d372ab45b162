#include "services/courses/ApplicateurSubstitutionRessource.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "declarations/ServicesEnProcessus.h"
#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "foundation/rtl/Format.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/courses/FractionnementCours.h"
#include "services/courses/ServicePrioriteRessourceGroupeDeSalles.h"
#include "services/courses/ServiceRessourceCoursDirect.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <algorithm>

TLX_CLASS_IMPL(ESubstitutionInvalide)

namespace {

// Readable by class name, as a raised exception is.
struct TDeclarationSubstitutionInvalide {
    TDeclarationSubstitutionInvalide() { ESubstitutionInvalide::ClassInfo.DeclarerMetaInfoClasse(); }
} g_declarationSubstitutionInvalide;

bool EstPlaceApplicateur(TypeEtatCours AEtat) { return AEtat == Pose || AEtat == Impose; }

TypeDomaine SemaineSeuleApplicateur(uint32_t ASemaine) {
    TypeDomaine d;
    d.AjouterSemaine(ASemaine);
    return d;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Recorded placements

TEmplacementCours TEmplacementCours::Lire(TBaseXiBrv* ABase, uint32_t ACours) {
    TEmplacementCours e;
    TypeCours c;
    if (!ABase->XiCours()->TryLireArticle(ACours, c)) return e;
    e.Domaine = c.DomainePotentiel;
    e.Place = c.Place;
    e.Etat = c.Etat;
    e.Periode = c.Periode;
    e.FilsVolatils = c.CoursFilsVolatiles;
    return e;
}

String TEmplacementCours::Str(uint32_t ACours) const {
    String s = Format(u"info pose cours %u : p %u etat %s sem %s dom %s",
                      {ACours, Place, GetEnumName(Etat), GenreSemaineEnChaine(Periode), Domaine.ToString()});
    if (FilsVolatils) s += u" *désancré*";
    if (Post == cFixSupprimer) s += u" * NE SERA PAS CREE";
    if (Post == cFixEtendreAB) s += u" * a été étendu AB car jumeau non créable";
    return s;
}

// ---------------------------------------------------------------------------------------------
// The applicator

TApplicateurSubstitutionRessource::TApplicateurSubstitutionRessource(TServiceRessourceCoursDirect* AService,
                                                                     TSubstitutionRessources* ASubst)
    : FService(AService), FBase(AService->Base()), FSubst(ASubst) {}

TApplicateurSubstitutionRessource::~TApplicateurSubstitutionRessource() = default;

void TApplicateurSubstitutionRessource::Tracer(const String& ALigne) const {
    if (TraceCalculActive(tcRepartitionSalles)) TracerLigneCalcul(ALigne);
}

std::vector<uint32_t> TApplicateurSubstitutionRessource::LiensDeLaMap() const {
    std::vector<uint32_t> liens;
    for (const auto& [lien, vecteur] : FSubst->Vecteurs())
        if (vecteur) liens.push_back(lien);
    std::sort(liens.begin(), liens.end());
    return liens;
}

TVecteurSemaineCardinal& TApplicateurSubstitutionRessource::Vecteur(uint32_t ALien) {
    std::unique_ptr<TVecteurSemaineCardinal>& v = FSubst->Vecteurs()[ALien];
    if (!v) v = std::make_unique<TVecteurSemaineCardinal>();
    return *v;
}

TypeDomaine TApplicateurSubstitutionRessource::SemainesSubstituees(uint32_t ALien) const {
    const auto it = FSubst->Vecteurs().find(ALien);
    if (it == FSubst->Vecteurs().end() || !it->second) return {};
    return it->second->OuEstPlusGrand(0u);
}

TypeDomaine TApplicateurSubstitutionRessource::PeriodesDe(const TypeDomaine& ASemaines, uint32_t ACours) const {
    TypeCours c;
    if (!FBase->XiCours()->TryLireArticle(ACours, c)) return ASemaines;
    return FBase->RequetesDomaines()->DomainePeriodesCalendrier(ASemaines, c.NumeroCalendrier);
}

TypeDomaine TApplicateurSubstitutionRessource::Frequence(TypeGenrePeriode APeriode) const {
    const TypeFrequencePlace f = APeriode == SemaineA ? QZ1 : APeriode == SemaineB ? QZ2 : H;
    return FBase->ParametresAnnee()->DomainesFrequences()[f];
}

std::set<uint32_t> TApplicateurSubstitutionRessource::FractionsDuCours(uint32_t ACours) const {
    std::set<uint32_t> r;
    TXiCours* cours = FBase->XiCours();
    std::vector<uint32_t> familles{ACours};
    for (uint32_t f : cours->NumerosCoursFils(ACours))
        if (f != ACours) familles.push_back(f);
    for (uint32_t k : familles) {
        TypeCours c;
        if (!cours->TryLireArticle(k, c)) continue;
        r.insert(k);
        for (uint32_t autre : cours->NumerosCoursParIdentifiantEtCalendrier(c.IdentifiantCours, c.NumeroCalendrier))
            r.insert(autre);
    }
    return r;
}

bool TApplicateurSubstitutionRessource::FractionnerCours(uint32_t ACours, const TypeDomaine& AP) {
    uint32_t cree = 0;
    if (!FApi->Fractionner(ACours, AP, cree).Empty()) {
        FEchecFractionnement = true;
        return false;
    }
    return true;
}

bool TApplicateurSubstitutionRessource::AppliquerSubstitution(uint32_t ARestreindreAuCours) {
    Tracer(u"Début application substitution");
    ComPtr<IServiceCours> api;
    GetServiceCours(FService->GetListeProxiesServices(), api);
    FApi = api.get();
    FCoursConcernes.clear();
    FSallesConcernees.clear();
    FRemplacements.clear();
    FEchecFractionnement = false;

    // Nothing compacts the courses while they are split and re-placed; the compaction runs
    // once at the end, whatever happened.
    FApi->VerrouillerCompactage();
    bool resultat = false;
    try {
        resultat = Appliquer(ARestreindreAuCours);
    } catch (...) {
        FApi->DeverrouillerCompactage();
        throw;
    }
    FApi->DeverrouillerCompactage();
    const std::vector<uint32_t> concernes(FCoursConcernes.begin(), FCoursConcernes.end());
    std::vector<uint32_t> existants;
    for (uint32_t c : concernes)
        if (FBase->XiCours()->Existe(c)) existants.push_back(c);
    if (!existants.empty()) FApi->RecompacterCours(existants);
    if (resultat) SupprimerJumeauxInutiles();
    FInfosPoseCours.reset();
    return resultat;
}

bool TApplicateurSubstitutionRessource::Appliquer(uint32_t ARestreindreAuCours) {
    if (!DeposerCoursASubstituer()) return false;
    while (DedoublerCours(ARestreindreAuCours)) {
    }
    if (FEchecFractionnement) return false;

    TXiRelationCoursRessource* liens = FBase->XiRelationCoursRessource();
    const TypeDomaine& filtre = FSubst->DomaineFiltre();
    const TypeDomaine annee = Frequence(SemaineAB);
    for (uint32_t lien : LiensDeLaMap()) {
        TypeRelationCoursRessource l;
        if (!liens->TryLireArticle(lien, l)) continue;
        if (ARestreindreAuCours != 0 && l.NumeroCours != ARestreindreAuCours) continue;
        TypeCours c;
        FService->LireCours(l.NumeroCours, c);
        FCoursConcernes.insert(l.NumeroCours);
        FCoursConcernes.insert(c.NumeroCoursPere);
        if (l.GenreRessource == Salle) FSallesConcernees.insert(l.NumeroRessource);

        const TVecteurSemaineCardinal& v = Vecteur(lien);
        const TypeDomaine w = SemainesSubstituees(lien) * annee * filtre * c.DomainePotentiel;
        TypeGenrePeriode periode = c.Periode;
        if (FInfosPoseCours->count(l.NumeroCours)) periode = FInfosPoseCours->at(l.NumeroCours).Periode;
        // Weeks widened to whole periods; the whole course when they cover its weeks of its
        // fortnight.
        const TypeDomaine f = c.DomainePotentiel * filtre * Frequence(periode);
        const auto etendre = [&](const TypeDomaine& ASemaines) {
            const TypeDomaine p = PeriodesDe(ASemaines, l.NumeroCours) * filtre * c.DomainePotentiel;
            return f <= p ? c.DomainePotentiel * filtre : p;
        };

        uint32_t valeur = 0;
        if (v.ValeurHomogene(w, valeur)) {
            if (w.EstVide() || valeur == l.NumeroRessource) continue;
            if (!ChangerLien(lien, l.NumeroCours, valeur, etendre(w), true)) return false;
            continue;
        }
        TypeDomaine aFaire = w;
        for (uint32_t semaine = w.PremiereSemaine(); semaine != 0 && semaine <= w.DerniereSemaine(); ++semaine) {
            if (!aFaire.Contient(semaine)) continue;
            const uint32_t remplacante = v.GetValeur(TypeIntervalleDomaineHebdomadaire(semaine));
            if (remplacante == l.NumeroRessource) continue;
            const TypeDomaine p = etendre(SemaineSeuleApplicateur(semaine));
            aFaire = aFaire - p;
            if (!liens->Existe(lien)) throw EExceptionSerialisable(u"Erreur de traitement FS7819");
            if (!ChangerLien(lien, l.NumeroCours, remplacante, p, false)) return false;
        }
    }
    if (!FaireRemplacements()) return false;

    // The room links of the courses of one fortnight.
    for (uint32_t cours : FCoursConcernes) {
        const auto it = FInfosPoseCours->find(cours);
        if (it == FInfosPoseCours->end() || !FBase->XiCours()->Existe(cours)) continue;
        TypeCours c;
        FService->LireCours(cours, c);
        TypeDomaine monoquinzaine;
        for (uint32_t semaine = 1; semaine <= 52; ++semaine) {
            const TypeDomaine p = FBase->RequetesDomaines()->DomainePeriodesCalendrier(SemaineSeuleApplicateur(semaine),
                                                                                      c.NumeroCalendrier);
            if (!p.EstVide() && (p <= Frequence(SemaineA) || p <= Frequence(SemaineB))) monoquinzaine = monoquinzaine + p;
        }
        CorrigerDomainesRelationDuCours(cours, Salle, monoquinzaine, it->second.Periode);
    }
    ReposerCours();
    for (uint32_t salle : FSallesConcernees)
        if (FBase->XiSalle()->Existe(salle))
            MettreAJourPrioritesGroupeDeSalles(FService->GetListeProxiesServices(), salle);
    return true;
}

// The link loses the weeks, and the replacing resource (when there is one) is noted to be put
// on them.
bool TApplicateurSubstitutionRessource::ChangerLien(uint32_t ALien, uint32_t ACours, uint32_t ARemplacante,
                                                    const TypeDomaine& AP, bool AToutDeLaPeriode) {
    TypeRelationCoursRessource l;
    FBase->XiRelationCoursRessource()->LireArticle(ALien, l);
    TypeOptionsModifRessource options{cSansGererComposantes};
    if (AToutDeLaPeriode) options.Include(cSupprimerDePereSiInutilisee);
    if (ARemplacante != 0) options.Include(cRemplacantGaranti);
    if (!FApi->SetDomaineRelationCoursRessource(ALien, l.DomaineRelation - AP, l.GenreRessource, {}, options).Empty())
        return false;
    if (ARemplacante != 0) {
        FRemplacements.push_back({ACours, l.GenreRessource, ARemplacante, AP});
        if (l.GenreRessource == Salle) FSallesConcernees.insert(ARemplacante);
    }
    return true;
}

bool TApplicateurSubstitutionRessource::FaireRemplacements() {
    TXiRelationCoursRessource* liens = FBase->XiRelationCoursRessource();
    const TypeOptionsModifRessource options{cSansGererComposantes};
    for (const TRemplacementNote& r : FRemplacements) {
        TypeRefus refus;
        if (const uint32_t lien = liens->ChercherRelation(r.Cours, r.Genre, r.Ressource)) {
            TypeRelationCoursRessource l;
            liens->LireArticle(lien, l);
            refus = FApi->SetDomaineRelationCoursRessource(lien, l.DomaineRelation + r.Semaines, r.Genre, {}, options);
        } else {
            refus = FApi->ModifierRessourceCours(r.Cours, r.Genre, 0, r.Ressource, r.Semaines, options);
        }
        if (!refus.Empty()) return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Unplacing and splitting

bool TApplicateurSubstitutionRessource::DeposerCoursASubstituer() {
    Tracer(u"Dépose des cours à substituer");
    FInfosPoseCours = std::make_unique<TInfoPoseCours>();
    TXiRelationCoursRessource* liens = FBase->XiRelationCoursRessource();
    std::map<uint32_t, TypeDomaine> principaux, fils;
    for (uint32_t lien : LiensDeLaMap()) {
        TypeRelationCoursRessource l;
        if (!liens->TryLireArticle(lien, l)) continue;
        TypeCours c;
        FService->LireCours(l.NumeroCours, c);
        // Weeks the course does not have are not asked for: the split that unplacing part of
        // a course makes would hand them to it.
        const TypeDomaine semaines =
            PeriodesDe(SemainesSubstituees(lien) * FSubst->DomaineFiltre(), l.NumeroCours) * c.DomainePotentiel;
        uint32_t cours = l.NumeroCours;
        if (c.Parente == CoursFils) {
            fils[cours] = fils[cours] + semaines;
            cours = c.NumeroCoursPere;
        }
        principaux[cours] = principaux[cours] + semaines;
    }
    const TypeOptionsDeposeCours options{cAutoriserDeposeVerrouilles, cEtendreDeposeQuinzaineNonPlacee};
    for (const auto& [cours, semaines] : principaux) {
        TEmplacementCours e = TEmplacementCours::Lire(FBase, cours);
        e.Domaine = semaines;
        (*FInfosPoseCours)[cours] = e;
        if (EstPlaceApplicateur(e.Etat) && !FApi->DeposerCours(cours, semaines, options).Empty()) return false;
        Tracer(u"[non-fils] " + e.Str(cours));
    }
    for (const auto& [cours, semaines] : fils) {
        const TEmplacementCours e = TEmplacementCours::Lire(FBase, cours);
        (*FInfosPoseCours)[cours] = e;
        Tracer(u"[fils] " + e.Str(cours));
    }
    Tracer(u"Fin dépose");
    return true;
}

bool TApplicateurSubstitutionRessource::DedoublerCours(uint32_t ARestreindreAuCours) {
    TXiRelationCoursRessource* liens = FBase->XiRelationCoursRessource();
    const TypeDomaine& filtre = FSubst->DomaineFiltre();
    const TypeDomaine annee = Frequence(SemaineAB), qz1 = Frequence(SemaineA), qz2 = Frequence(SemaineB);
    for (uint32_t lien : LiensDeLaMap()) {
        TypeRelationCoursRessource l;
        if (!liens->TryLireArticle(lien, l)) continue;
        if (ARestreindreAuCours != 0 && l.NumeroCours != ARestreindreAuCours) continue;
        TypeCours c;
        FService->LireCours(l.NumeroCours, c);
        TVecteurSemaineCardinal& v = Vecteur(lien);
        const TypeDomaine s = SemainesSubstituees(lien) * filtre;
        uint32_t valeur = 0;
        if (v.ValeurHomogene(s, valeur)) continue;

        TypeDomaine restant = s;
        for (uint32_t semaine = s.PremiereSemaine(); semaine != 0 && semaine <= s.DerniereSemaine(); ++semaine) {
            if (!restant.Contient(semaine)) continue;
            const TypeDomaine p = PeriodesDe(SemaineSeuleApplicateur(semaine), l.NumeroCours) * annee * filtre;
            restant = restant - p;
            if (!restant.EstVide() && !c.AdmetRessourcesPartielles()) {
                const std::set<uint32_t> avant = FractionsDuCours(l.NumeroCours);
                if (!FractionnerCours(l.NumeroCours, p)) return false;
                EnregistrerFractions(l.NumeroCours, p, avant);
                v.SetValeurs(restant, 0);
                return true;
            }
            // Only the course's own weeks of the school year count: a term may run past them,
            // where the map has nothing to say.
            uint32_t a = 0, b = 0;
            const TypeDomaine pc = p * c.DomainePotentiel * SemainesDeLAnneeScolaire(FBase);
            if (!v.ValeurHomogene(pc * qz1, a) || !v.ValeurHomogene(pc * qz2, b))
                throw ESubstitutionInvalide(u"Solution invalide : comporte des quinzaines hétérogènes");
            if (c.Periode == SemaineAB && a != b && !(pc * qz1).EstVide() && !(pc * qz2).EstVide()) {
                DedoublerCoursAB(l.NumeroCours, p, s);
                return !FEchecFractionnement;
            }
        }
    }
    return false;
}

// The course in weeks A and B whose fortnights take different resources on the period weeks
// AP becomes a course in weeks A there, with a copy in weeks B.
void TApplicateurSubstitutionRessource::DedoublerCoursAB(uint32_t ACours, const TypeDomaine& AP,
                                                         const TypeDomaine& AS) {
    const TypeDomaine qz1 = Frequence(SemaineA), qz2 = Frequence(SemaineB);
    const std::set<uint32_t> avant = FractionsDuCours(ACours);
    if (!FractionnerCours(ACours, AP)) return;
    TypeCours c;
    FService->LireCours(ACours, c);
    const bool estFils = c.Parente == CoursFils;
    c.Periode = estFils ? SemaineA : SemaineQ;
    if (c.AlternanceAutomatique) c.NumeroAlternance = FBase->RequetesAlternance()->AlternanceDuCours(c);
    FService->ModifierCours(ACours, c);

    TEmplacementCours& e = (*FInfosPoseCours)[ACours];
    e.Periode = SemaineA;
    e.Domaine = c.DomainePotentiel;
    if (AP <= qz2) e.Post = cFixSupprimer;

    ComPtr<IServiceCoursDirect> direct;
    GetServiceDeListe(FService->GetListeProxiesServices(), direct);
    const uint32_t modele[] = {ACours};
    const TCardinalDynArray copies = direct->Dupliquer(modele, 0, AP, 0, dupCreerSurModeleAccepterFils);
    if (copies.empty() || copies[0] == 0) {
        FEchecFractionnement = true;
        return;
    }
    const uint32_t copie = copies[0];
    TypeCours k;
    FService->LireCours(copie, k);
    if (k.Parente == CoursFils) {
        if (!FractionnerCours(copie, AP)) return;
        FService->LireCours(copie, k);
        k.Periode = SemaineB;
        if (k.AlternanceAutomatique) k.NumeroAlternance = FBase->RequetesAlternance()->AlternanceDuCours(k);
        FService->ModifierCours(copie, k);
    }
    Tracer(Format(u"Cours %u passe semaineA sur %s avec copie %u semaineB", {ACours, AP.ToString(), copie}));
    ReporterSubstitutionSurCopie(ACours, copie, AS * qz2, AP);

    TEmplacementCours ec = e;
    ec.Periode = SemaineB;
    ec.Domaine = k.DomainePotentiel;
    ec.Post = cFixNone;
    if (e.Post == cFixSupprimer) {
        ec.Post = cFixEtendreAB;
    } else if (AP <= qz1) {
        ec.Post = cFixSupprimer;
        e.Post = cFixEtendreAB;
        Tracer(u"   (finalement passera à AB car cours jumeau ne sera pas créé)");
    }
    (*FInfosPoseCours)[copie] = ec;
    Tracer(u"[duplicata] " + ec.Str(copie));

    EnregistrerFractions(ACours, AP, avant);
    // The course keeps, on its weeks of AP, only its weeks-A replacements.
    FService->LireCours(ACours, c);
    TXiRelationCoursRessource* liens = FBase->XiRelationCoursRessource();
    for (uint32_t lien : liens->NumerosRelationsDuCours(ACours)) {
        const auto it = FSubst->Vecteurs().find(lien);
        if (it == FSubst->Vecteurs().end() || !it->second) continue;
        uint32_t a = 0;
        it->second->ValeurHomogene(AP * qz1, a);
        TypeRelationCoursRessource l;
        liens->LireArticle(lien, l);
        it->second->Vider();
        it->second->SetValeurs(l.DomaineRelation * AP * c.DomainePotentiel, a);
    }
}

void TApplicateurSubstitutionRessource::ReporterSubstitutionSurCopie(uint32_t ACours, uint32_t ACopie,
                                                                     const TypeDomaine& ASemainesQZ2,
                                                                     const TypeDomaine& AP) {
    TXiRelationCoursRessource* liens = FBase->XiRelationCoursRessource();
    TypeCours copie;
    FService->LireCours(ACopie, copie);
    for (uint32_t lien : liens->NumerosRelationsDuCours(ACours)) {
        const auto it = FSubst->Vecteurs().find(lien);
        if (it == FSubst->Vecteurs().end() || !it->second) continue;
        TypeRelationCoursRessource l;
        liens->LireArticle(lien, l);
        const uint32_t homologue = liens->ChercherRelation(ACopie, l.GenreRessource, l.NumeroRessource);
        if (homologue == 0 || FSubst->Vecteurs().count(homologue)) continue;
        TypeRelationCoursRessource h;
        liens->LireArticle(homologue, h);
        auto v = std::make_unique<TVecteurSemaineCardinal>();
        if (ASemainesQZ2.EstVide()) {
            const TypeDomaine semaines = h.DomaineRelation * copie.DomainePotentiel;
            for (uint32_t s = 1; s <= 52; ++s)
                if (semaines.Contient(s))
                    v->SetValeur(TypeIntervalleDomaineHebdomadaire(s),
                                 it->second->GetValeur(TypeIntervalleDomaineHebdomadaire(s)));
        } else {
            uint32_t b = 0;
            it->second->ValeurHomogene(ASemainesQZ2 * AP, b);
            v->SetValeurs(ASemainesQZ2, b);
        }
        FSubst->Vecteurs()[homologue] = std::move(v);
    }
}

void TApplicateurSubstitutionRessource::EnregistrerFractions(uint32_t ACours, const TypeDomaine& AD,
                                                             const std::set<uint32_t>& AFractionsAvant) {
    TXiCours* tableCours = FBase->XiCours();
    TXiRelationCoursRessource* liens = FBase->XiRelationCoursRessource();
    std::vector<uint32_t> familles{ACours};
    if (tableCours->EstCoursPere(ACours))
        for (uint32_t f : tableCours->NumerosCoursFils(ACours))
            if (f != ACours) familles.push_back(f);
    for (uint32_t cours : familles) {
        const auto it = FInfosPoseCours->find(cours);
        if (it == FInfosPoseCours->end()) continue;
        TypeCours c;
        FService->LireCours(cours, c);
        it->second.Domaine = c.DomainePotentiel;
        const TEmplacementCours modele = it->second;
        for (uint32_t fraction : tableCours->NumerosCoursParIdentifiantEtCalendrier(c.IdentifiantCours, c.NumeroCalendrier)) {
            if (fraction == cours || AFractionsAvant.count(fraction) || FInfosPoseCours->count(fraction)) continue;
            TypeCours fr;
            FService->LireCours(fraction, fr);
            const String parente = c.Parente == CoursPere   ? String(u" (père)")
                                   : c.Parente == CoursFils ? Format(u" (fils de %u)", {c.NumeroCoursPere})
                                                            : String();
            Tracer(Format(u"Cours %u%s a été auparavant fractionné en %u sur %s",
                          {cours, parente, fraction, fr.DomainePotentiel.ToString()}));
            // The fraction's links take the replacements of the weeks the course gave it.
            for (uint32_t lien : liens->NumerosRelationsDuCours(cours)) {
                const auto v = FSubst->Vecteurs().find(lien);
                if (v == FSubst->Vecteurs().end() || !v->second) continue;
                TypeRelationCoursRessource l;
                liens->LireArticle(lien, l);
                const uint32_t homologue = liens->ChercherRelation(fraction, l.GenreRessource, l.NumeroRessource);
                if (homologue == 0) continue;
                TVecteurSemaineCardinal& cible = Vecteur(homologue);
                for (uint32_t s = 1; s <= 52; ++s)
                    if (!AD.Contient(s))
                        cible.SetValeur(TypeIntervalleDomaineHebdomadaire(s),
                                        v->second->GetValeur(TypeIntervalleDomaineHebdomadaire(s)));
            }
            TEmplacementCours e = modele;
            e.Domaine = fr.DomainePotentiel;
            e.Post = cFixNone;
            if (fr.Periode != SemaineQ) e.Periode = fr.Periode;
            (*FInfosPoseCours)[fraction] = e;
            Tracer(u"[fractionné] " + e.Str(fraction));
        }
        Tracer(Format(u"Cours %u après fractionnement a été restreint à %s", {cours, c.DomainePotentiel.ToString()}));
    }
}

// ---------------------------------------------------------------------------------------------
// Room links of one fortnight, re-placing, useless twins

void TApplicateurSubstitutionRessource::CorrigerDomainesRelationDuCours(uint32_t ACours, TypeGenreRessource AGenre,
                                                                        const TypeDomaine& ADomaineMonoquinzaine,
                                                                        TypeGenrePeriode AQuinzaine) {
    TypeCours c;
    FService->LireCours(ACours, c);
    TypeGenrePeriode quinzaine = c.Periode;
    if (c.Parente == CoursPere && c.Periode == SemaineAB) {
        bool tousA = true, tousB = true, aucun = true;
        for (uint32_t f : FBase->XiCours()->NumerosCoursFils(ACours)) {
            TypeCours k;
            if (f == ACours || !FBase->XiCours()->TryLireArticle(f, k)) continue;
            aucun = false;
            tousA = tousA && k.Periode == SemaineA;
            tousB = tousB && k.Periode == SemaineB;
        }
        if (!aucun && tousB) quinzaine = SemaineB;
        else if (!aucun && tousA) quinzaine = SemaineA;
    } else if (c.Periode == SemaineQ) {
        quinzaine = AQuinzaine;
    }
    if (quinzaine != SemaineA && quinzaine != SemaineB) return;

    const TypeDomaine autre = Frequence(quinzaine == SemaineA ? SemaineB : SemaineA) * c.DomainePotentiel;
    TXiRelationCoursRessource* liens = FBase->XiRelationCoursRessource();
    for (uint32_t lien : liens->NumerosRelationsDuCoursParGenre(ACours, AGenre)) {
        TypeRelationCoursRessource l;
        if (!liens->TryLireArticle(lien, l)) continue;
        if (l.DomaineRelation <= autre) {
            FApi->SetDomaineRelationCoursRessource(lien, TypeDomaine(), AGenre, {},
                                                   {cSupprimerDePereSiInutilisee, cSansGererComposantes});
            continue;
        }
        const TypeDomaine semaines = FBase->RequetesDomaines()->DomainePeriodesCalendrier(
            l.DomaineRelation + autre * ADomaineMonoquinzaine, c.NumeroCalendrier);
        if (semaines == l.DomaineRelation) continue;
        l.DomaineRelation = semaines;
        FService->ModifierRelation(lien, l);
    }
}

void TApplicateurSubstitutionRessource::ReposerCours() {
    Tracer(u"Repose des cours, d'abord les fils sans poser le père");
    TXiCours* tableCours = FBase->XiCours();
    for (const auto& [cours, e] : *FInfosPoseCours) {
        TypeCours c;
        if (!tableCours->TryLireArticle(cours, c) || c.Parente != CoursFils || !EstPlaceApplicateur(e.Etat)) continue;
        TypeResultatPlacement resultat;
        FApi->PoserFils(cours, e.Place, e.Periode, c.Duree, {}, resultat);
    }
    Tracer(u"Repose : puis les non-fils");
    for (const auto& [cours, e] : *FInfosPoseCours) {
        TypeCours c;
        if (!tableCours->TryLireArticle(cours, c) || c.Parente == CoursFils) continue;
        if (e.Post == cFixSupprimer) {
            FApi->SupprimerCours(cours, TypeOptionsSuppressionCours{cSupprimerAussiSurDomaineCloture});
            continue;
        }
        const TypeGenrePeriode periode = e.Post == cFixEtendreAB ? SemaineAB : e.Periode;
        if (!EstPlaceApplicateur(e.Etat)) continue;
        TypeResultatPlacement resultat;
        FApi->Placer(cours, e.Place, periode, c.Duree, e.Domaine * c.DomainePotentiel, {}, resultat);
        if (e.Etat == Impose) FApi->ModifierVerrouCours(cours, VerrouilleMemePlace);
    }
    Tracer(u"Fin repose (avant compactage)");
    // The courses split or copied on the way are compacted with the others.
    for (const auto& [cours, e] : *FInfosPoseCours) FCoursConcernes.insert(cours);
    FInfosPoseCours = std::make_unique<TInfoPoseCours>();
}

// A father of weeks A and B left on one fortnight only loses the children of the other one.
void TApplicateurSubstitutionRessource::SupprimerJumeauxInutiles() {
    TXiCours* tableCours = FBase->XiCours();
    const TypeDomaine qz1 = Frequence(SemaineA), qz2 = Frequence(SemaineB);
    std::vector<uint32_t> inutiles;
    for (uint32_t cours : FCoursConcernes) {
        TypeCours c;
        if (!tableCours->TryLireArticle(cours, c) || c.Parente != CoursPere || c.Periode != SemaineAB) continue;
        TypeGenrePeriode cherche;
        if (c.DomainePotentiel <= qz1) cherche = SemaineB;
        else if (c.DomainePotentiel <= qz2) cherche = SemaineA;
        else continue;
        for (uint32_t f : tableCours->NumerosCoursFils(cours)) {
            TypeCours k;
            if (f != cours && tableCours->TryLireArticle(f, k) && k.Periode == cherche) inutiles.push_back(f);
        }
    }
    if (!inutiles.empty())
        FApi->Supprimer(inutiles, TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles,
                                                              cSupprimerAussiSurDomaineCloture});
}
