#include "engine/constraints/ContexteContraintesCours.h"

#include "engine/complexcourses/WinRepartitionCoursComplexe.h"
#include "engine/foundations/TamponChangementsXi.h"
#include "engine/meetings/ParcoursBaseXi.h"
#include "engine/meetings/SauvegardeCourant.h"

#include "foundation/collections/Associations.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/common/TableauIndices.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <algorithm>
#include <bit>

bool TXiPlacesOuCousinGenant::Chercher(uint32_t ANumeroCousin, TypeGenreRessource AGenre, uint32_t ANumeroRessource) {
    FAttente = false;
    // Most evaluations record none (no diagnostics): nothing to look for.
    if (FCles.empty()) {
        FCourant = 0;
        return false;
    }
    const TypeCle cle = Cle(ANumeroCousin, AGenre, ANumeroRessource);
    TypeEntreeRapide& rapide = FRapides[SlotRapide(cle)];
    if (rapide.Numero != 0 && rapide.Cle == cle) {
        FCourant = rapide.Numero;
        return true;
    }
    // Every key added set its slot, and only Vider empties slots: an empty slot means the key
    // is absent (the usual answer while the records are being made) without a search.
    if (rapide.Numero == 0) {
        FCourant = 0;
        return false;
    }
    const auto it = std::lower_bound(FCles.begin(), FCles.end(), cle);
    FCourant = it != FCles.end() && *it == cle ? FOrdre[size_t(it - FCles.begin())] : 0;
    if (FCourant != 0) rapide = {cle, FCourant};
    return FCourant != 0;
}

void TXiPlacesOuCousinGenant::NoterAttente() {
    TypePlacesOuCousinGenant r;
    r.NumeroCousin = FEnAttente.NumeroCousin;
    r.GenreRessource = FEnAttente.GenreRessource;
    r.NumeroRessource = FEnAttente.NumeroRessource;
    r.AFaire = true;
    Ajouter(std::move(r));
}

uint32_t TXiPlacesOuCousinGenant::Ajouter(TypePlacesOuCousinGenant&& ARecord) {
    FAttente = false;
    const TypeCle cle = Cle(ARecord.NumeroCousin, ARecord.GenreRessource, ARecord.NumeroRessource);
    FArticles.push_back(std::move(ARecord));
    const uint32_t numero = uint32_t(FArticles.size());
    // After the equal keys: a search finds the first record of a key.
    const auto it = std::upper_bound(FCles.begin(), FCles.end(), cle);
    const bool premier = it == FCles.begin() || *(it - 1) != cle;
    FOrdre.insert(FOrdre.begin() + (it - FCles.begin()), numero);
    FCles.insert(it, cle);
    if (premier) FRapides[SlotRapide(cle)] = {cle, numero};
    FCourant = numero;
    return numero;
}

void TXiPlacesOuCousinGenant::Vider() {
    for (TypePlacesOuCousinGenant& r : FArticles)
        if (r.Genants) FGenantsLibres.push_back(std::move(r.Genants));
    FArticles.clear();
    // The slots of the keys there were, emptied (fewer than the slots, usually).
    if (FCles.size() < CEntreesRapides)
        for (const TypeCle& c : FCles) FRapides[SlotRapide(c)].Numero = 0;
    else
        FRapides.fill({});
    FOrdre.clear();
    FCles.clear();
    FCourant = 0;
    FAttente = false;
    FNotesALaDemande = false;
}

std::unique_ptr<TTableauDomaine> TXiPlacesOuCousinGenant::NouveauGenants(uint32_t ANombre) {
    while (!FGenantsLibres.empty()) {
        std::unique_ptr<TTableauDomaine> t = std::move(FGenantsLibres.back());
        FGenantsLibres.pop_back();
        if (t->Count() != ANombre) continue;
        t->Vider();
        return t;
    }
    return std::make_unique<TTableauDomaine>(ANombre);
}

TContexteContraintesCours::TContexteContraintesCours(TBaseXiBrv* ABase, const TypeInfoGrilleCalcul& AInfosBase)
    : TContexteContraintes(AInfosBase), FBase(ABase) {}

TContexteContraintesCours::~TContexteContraintesCours() { ViderInfosDJ(); }

void TContexteContraintesCours::Copier(const TContexteContraintes& AModele) {
    TContexteContraintes::Copier(AModele);
    const auto* m = dynamic_cast<const TContexteContraintesCours*>(&AModele);
    if (!m) return;
    FTablePlacesOuCousinGenant = m->FTablePlacesOuCousinGenant;
    CoursAEvaluerPlus = m->CoursAEvaluerPlus;
    NumerosMatieresAEvaluer = m->NumerosMatieresAEvaluer;
    NbOccurrencesRessourceNecessaires = m->NbOccurrencesRessourceNecessaires;
    GroupeDeSallesAEvaluer = m->GroupeDeSallesAEvaluer;
    InfosDP = m->InfosDP;
    InfosDJAvant = m->InfosDJAvant;
    FInfosDJ = m->FInfosDJ;
    FInfosDJEcrites = m->FInfosDJEcrites;
    NumerosCousinsAIgnorer = m->NumerosCousinsAIgnorer;
    DomaineCousinAIgnorer = m->DomaineCousinAIgnorer;
}

bool TContexteContraintesCours::AvecCouleursPartielles(uint32_t ANumeroCours) const {
    if (CoursAEvaluerPlus.Parente != CoursPere) return true;
    return TRepartiteurCoursComplexe::AnalyserCoursPere(FBase, ANumeroCours).Contains(hHomogeneOccupation);
}

void TContexteContraintesCours::ViderInfosDJ() {
    InfosDJAvant.fill({});
    // Each entry lies on a line of its own, and most evaluations write none.
    for (size_t mot = 0; mot < FInfosDJEcrites.size(); ++mot) {
        for (uint64_t bits = FInfosDJEcrites[mot]; bits != 0; bits &= bits - 1) {
            TypeInfoDJ& i = FInfosDJ[mot * 64 + size_t(std::countr_zero(bits))];
            i.DJApres.clear();
            i.DJEmpietees.clear();
        }
        FInfosDJEcrites[mot] = 0;
    }
}

void TContexteContraintesCours::ViderInfosDP() { InfosDP.fill({}); }

uint32_t TContexteContraintesCours::PlaceVraieFils(const TypeCours& ACours) const {
    const TXiCours* cours = FBase->XiCours();
    // The father's record read in place, as PlaceEffective reads it (which raises when the
    // father is missing): asked for at many cousins of an evaluation.
    if (ACours.Parente != CoursFils) return cours->PlaceEffective(ACours);
    const auto* lu = static_cast<const TypeCours*>(TRecordsLusXi(cours)(ACours.NumeroCoursPere));
    if (!lu) return cours->PlaceEffective(ACours);
    const TypeCours& pere = *lu;
    // An unplaced father's children have no place of their own yet.
    return pere.Etat == Impose || pere.Etat == Pose ? ACours.Place + pere.Place : pere.Place;
}

bool TContexteContraintesCours::PlaceEstAEvaluer(uint32_t APlace) const {
    return !OptionsEvaluation.Contains(oeAvecPlaceUnique) || APlace == CoursAEvaluer.PlaceUnique;
}

bool TContexteContraintesCours::JourEstAEvaluer(uint32_t AJour) const {
    return !OptionsEvaluation.Contains(oeAvecPlaceUnique) || AJour == CoursAEvaluerPlus.JourUnique;
}

bool TContexteContraintesCours::JourDeLaPlaceEstAEvaluer(uint32_t APlace) const {
    return InfoBase.PlacesParJour == 0 || JourEstAEvaluer(APlace / InfoBase.PlacesParJour);
}

void TContexteContraintesCours::OuvrirPlacesOuCousinGenant() {
    FermerPlacesOuCousinGenant();
    // A table no copy shares is emptied and reused: evaluations follow one another.
    if (FTableLibre && FTableLibre.use_count() == 1) {
        FTableLibre->Vider();
        FTablePlacesOuCousinGenant = std::move(FTableLibre);
    } else {
        FTablePlacesOuCousinGenant = std::make_shared<TXiPlacesOuCousinGenant>();
    }
    FTableLibre.reset();
}

void TContexteContraintesCours::FermerPlacesOuCousinGenant() {
    if (FTablePlacesOuCousinGenant) FTableLibre = std::move(FTablePlacesOuCousinGenant);
    FTablePlacesOuCousinGenant.reset();
}

const TTableauDomaine* TContexteContraintesCours::Genants() const {
    TypePlacesOuCousinGenant* r = FTablePlacesOuCousinGenant ? FTablePlacesOuCousinGenant->Courant() : nullptr;
    if (r && r->AFaire) {
        // Made at its first reading, as it would have been when noted: reading the base only.
        r->AFaire = false;
        const_cast<TContexteContraintesCours*>(this)->RemplirPlacesGenantes(*r, r->NumeroCousin, r->GenreRessource,
                                                                           r->NumeroRessource);
    }
    return r ? r->Genants.get() : nullptr;
}

bool TContexteContraintesCours::AccederPlacesGenantesPourRelationCoursCousinEtCoursCourants() {
    if (!FTablePlacesOuCousinGenant) return false;
    const uint32_t cousin = FBase->XiCours()->GestionCourant()->NumeroArticleCourant();
    const TypeRelationCoursRessource& lien = FBase->XiRelationCoursRessource()->Courant().Contenu;
    return AccederPlacesGenantes(cousin, FBase->XiCours()->Courant().Contenu, lien.GenreRessource,
                                 lien.NumeroRessource);
}

bool TContexteContraintesCours::AccederPlacesGenantesDansTable(uint32_t ANumeroCousin, const TypeCours& ACousin,
                                                               TypeGenreRessource AGenre, uint32_t ARessource) {
    TXiPlacesOuCousinGenant& table = *FTablePlacesOuCousinGenant;
    const uint32_t cle = NumeroCousinCle(ACousin, ANumeroCousin);
    if (table.Chercher(cle, AGenre, ARessource)) return true;
    if (!table.NotesALaDemande()) return false;
    // The record the evaluation would have noted for the cousin: stored only if it is read.
    table.MettreEnAttente(cle, AGenre, ARessource);
    return true;
}

void TContexteContraintesCours::NoterPlacesGenantesALaDemande() {
    if (FTablePlacesOuCousinGenant) FTablePlacesOuCousinGenant->SetNotesALaDemande();
}

void TContexteContraintesCours::RechercherPlacesGenantesPourRelationCoursCousinCourantEtCoursNumero(
    uint32_t ANumeroCours, bool) {
    if (!FTablePlacesOuCousinGenant) return;
    const TypeRelationCoursRessource& lien = FBase->XiRelationCoursRessource()->Courant().Contenu;
    RechercherPlacesGenantes(ANumeroCours, lien.GenreRessource, lien.NumeroRessource);
}

void TContexteContraintesCours::RechercherPlacesGenantes(uint32_t ANumeroCours, TypeGenreRessource AGenre,
                                                         uint32_t ARessource) {
    if (!FTablePlacesOuCousinGenant) return;
    FTablePlacesOuCousinGenant->OublierCourant();
    TypePlacesOuCousinGenant r;
    RemplirPlacesGenantes(r, ANumeroCours, AGenre, ARessource);
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    FTablePlacesOuCousinGenant->Ajouter(std::move(r));
}

void TContexteContraintesCours::NoterPlacesGenantes(uint32_t ANumeroCours, TypeGenreRessource AGenre,
                                                    uint32_t ARessource) {
    if (!FTablePlacesOuCousinGenant) return;
    TypePlacesOuCousinGenant r;
    r.NumeroCousin = ANumeroCours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.AFaire = true;
    FTablePlacesOuCousinGenant->Ajouter(std::move(r));
}

void TContexteContraintesCours::RemplirPlacesGenantes(TypePlacesOuCousinGenant& ARecord, uint32_t ANumeroCours,
                                                      TypeGenreRessource AGenre, uint32_t ARessource) {
    TypePlacesOuCousinGenant& r = ARecord;
    r.Genants = FTablePlacesOuCousinGenant->NouveauGenants(InfoBase.PlacesParJour);
    r.NumeroCousin = ANumeroCours;
    TXiCours* cours = FBase->XiCours();
    // A cousin that is not a father split over its children (the usual case): its overlaps are
    // read by numbers, no cursor moves.
    const TArticle<TypeCours>* a = ANumeroCours != 0 ? cours->GetArticle(ANumeroCours, 0) : nullptr;
    if (a && (a->Contenu().Parente != CoursPere || a->Contenu().Homogeneite.Contains(hHomogeneOccupation))) {
        AjouterPlacesCousin(ANumeroCours, AGenre, ARessource, r);
    } else if (const std::vector<uint32_t>* fils = a ? FilsGardes(ANumeroCours) : nullptr) {
        // The children with a link to the resource in some week, read by numbers: no cursor
        // moves.
        TXiRelationCoursRessource* liens = FBase->XiRelationCoursRessource();
        for (uint32_t f : *fils) {
            const std::span<const TypeCoursEtSemainesRelation> l =
                liens->CoursEtSemainesDeLaRessource(AGenre, ARessource);
            auto e =
                std::lower_bound(l.begin(), l.end(), f, [](const TypeCoursEtSemainesRelation& A, uint32_t B) {
                    return A.Cours < B;
                });
            bool avecSemaine = false;
            for (; e != l.end() && e->Cours == f && !avecSemaine; ++e)
                avecSemaine = !TypeDomaine::DepuisBits(e->Semaines).EstDisjoint(CDomainePlein);
            if (avecSemaine && cours->Existe(f)) AjouterPlacesCousin(f, AGenre, ARessource, r);
        }
    } else if (a) {
        // The walk of the father's children starts from the father made current.
        TSauvegardeCourant sc(cours);
        if (cours->GestionCourant()->Acceder(ANumeroCours)) {
            auto fils = [&](TBaseXiBrv*, void*) {
                AjouterPlacesCousin(cours->GestionCourant()->NumeroArticleCourant(), AGenre, ARessource, r);
                return false;
            };
            ParcourirCoursFilsAvecRessource(FBase, AGenre, ARessource, fils, nullptr, CDomainePlein);
        }
    }
}

const std::vector<uint32_t>* TContexteContraintesCours::FilsGardes(uint32_t APere) {
    TXiCours* cours = FBase->XiCours();
    const uint64_t tampon = TamponChangementsTable(cours);
    if (tampon == 0) return nullptr;
    if (tampon != FTamponFilsGardes) {
        FTamponFilsGardes = tampon;
        ++FEpoqueFilsGardes;
    }
    TypeFilsGardes& gardes = FFilsGardes[APere];
    if (gardes.Epoque != FEpoqueFilsGardes) {
        // Read into the kept list: its storage stays.
        TypeCours cle{};
        cle.StatutCours = EnseignementNormal;
        cle.Parente = CoursFils;
        cle.NumeroCoursPere = APere;
        cours->IndexStatutParente->NumerosCorrespondants(cle, 3, gardes.Fils);
        gardes.Epoque = FEpoqueFilsGardes;
    }
    return &gardes.Fils;
}

void TContexteContraintesCours::AjouterPlacesCousin(uint32_t ACousin, TypeGenreRessource AGenre,
                                                    uint32_t ARessource, TypePlacesOuCousinGenant& ARecord) {
    TXiCours* cours = FBase->XiCours();
    const uint32_t evalue = CoursAEvaluer.Numero;
    // Read in place: nothing below writes the course table.
    const TArticle<TypeCours>* a = cours->GetArticle(evalue, 0);
    if (!a) return;
    const TypeCours& e = a->Contenu();
    if (e.Parente != CoursPere || e.Homogeneite.Contains(hHomogeneOccupation) ||
        OptionsEvaluation.Contains(oeAvecRessourceARemplacer)) {
        AjouterRecouvrement(evalue, ACousin, ARecord);
        return;
    }
    // A father under evaluation meets the cousin through its children with the resource.
    TSauvegardeCourant s(cours);
    cours->GestionCourant()->Acceder(evalue);
    auto fils = [&](TBaseXiBrv*, void*) {
        AjouterRecouvrement(cours->GestionCourant()->NumeroArticleCourant(), ACousin, ARecord);
        return false;
    };
    ParcourirCoursFilsAvecRessource(FBase, AGenre, ARessource, fils, nullptr, CDomainePlein);
}

void TContexteContraintesCours::AjouterRecouvrement(uint32_t AEvalue, uint32_t ACousin,
                                                    TypePlacesOuCousinGenant& ARecord) {
    TXiCours* cours = FBase->XiCours();
    // Both records read in place (no copy): only the gênant table is written here.
    const TArticle<TypeCours>* ae = cours->GetArticle(AEvalue, 0);
    const TArticle<TypeCours>* ac = cours->GetArticle(ACousin, 0);
    if (!ae || !ac || InfoBase.PlacesParJour == 0) return;
    const TypeCours& e = ae->Contenu();
    const TypeCours& c = ac->Contenu();
    if (OptionsEvaluation.Contains(oeAvecRessourceARemplacer) &&
        FBase->XiRelationCoursRessource()->ChercherRelation(ACousin, RessourceAEvaluer.Genre,
                                                            RessourceAEvaluer.Numero) == 0)
        return;
    const bool evaluePere = CoursAEvaluerPlus.Parente == CoursPere;
    const uint32_t dE = e.Duree;
    const uint32_t decalage = evaluePere && e.Parente == CoursFils ? e.Place : 0;
    // Within a weekly father, a child of one fortnight never meets a cousin of the other.
    if (evaluePere && CoursAEvaluerPlus.Frequence == SemaineAB && e.Periode != SemaineAB && c.Periode != SemaineAB &&
        e.Periode != c.Periode)
        return;
    const uint32_t s = (c.Parente == CoursFils ? PlaceVraieCousin(c) : c.Place) % InfoBase.PlacesParJour;
    const uint32_t fin = s + c.Duree;
    const uint32_t premiere = dE <= s ? s - dE + 1 : 0;
    for (uint32_t p = std::max(premiere, decalage); p < fin && p - decalage < ARecord.Genants->Count(); ++p)
        ARecord.Genants->Ajouter(c.DomaineCours, p - decalage);
}
