#pragma once
// Session-generation requests for the tests and the fuzz target: their bytes as the client's
// stub of the complex-course service writes them (the call captured before it leaves), a
// request of fixed numbers, and a valid request over articles it adds to a base.

#include "declarations/courses/ServicesPlacementCours.h"
#include "engine/complexcourses/WinWrapperGenerationSeancesCoursComplexe.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "transport/invocation/InfoServiceInvocable.h"
#include "transport/invocation/ProxyServiceInvocable.h"

// Keeps the request's bytes and answers an empty reply (no group, no child, True).
class TInvocateurCaptureEssai : public TObjetInterfacable, public virtual IInvocateurService {
public:
    TInvocateurCaptureEssai() : TObjetInterfacable(true) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IInvocateurService>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void Invoquer(const TGUID&, int32_t ANumeroMethode, const TBytes& ARequete, int32_t, bool,
                  TBytes& AReponse) override {
        Numero = ANumeroMethode;
        Requete = ARequete;
        AReponse = {0, 0, 0, 0, 0, 0, 0, 0, 1};
    }
    int32_t GetTypesDeClient() override { return -1; }
    bool EstAsynchrone() override { return false; }
    bool AttendReponse() override { return true; }
    void Ouvrir() override {}
    void GetContexteSerialisation(ComPtr<IContexteSerialisation>& AContexte) override { AContexte = nullptr; }
    void GetInterlocuteur(ComPtr<IInterface>& AInterlocuteur) override { AInterlocuteur = nullptr; }
    void Fermer() override {}

    int32_t Numero = 0;
    TBytes Requete;
};

inline TBytes OctetsRequeteCreerSeancesCours(const TypeRequeteCreerSeancesCours& R) {
    ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceCoursComplexe::Declaration()));
    ComPtr<TProxyGeneriqueServiceInvocable> proxy(new TProxyGeneriqueServiceInvocable(info.get(), false, -1));
    ComPtr<TInvocateurCaptureEssai> capture(new TInvocateurCaptureEssai);
    proxy->SetInvocateur(capture.get());
    ComPtr<IServiceCoursComplexe> stub = Supports<IServiceCoursComplexe>(ComPtr<IInterface>(proxy.get()));
    TCardinalDynArray groupes, fils;
    stub->CreerSeancesCours(R.NoCoursRacine, R.Domaine, R.Mode, R.PartitionsACreer, R.PartiesACreerMat,
                            R.PartiesACreerSaufMat, R.RessEleves, R.PrecisionsProf, R.PrecisionsGroupe, groupes, fils);
    return capture->Requete;
}

// Course 7 over weeks 1-3 in alternation: a halving to create in class 12 with one half, a
// subject part (subject 9) completing partition 5, group 11 as pupils, teacher 3 in room 4.
inline TypeRequeteCreerSeancesCours RequeteGenerationSeancesFixe() {
    TypeRequeteCreerSeancesCours r;
    r.NoCoursRacine = 7;
    r.Domaine.AjouterIntervalle(1, 3);
    r.Mode = rModeRepartitionAlternance;
    r.PartitionsACreer = {{12, GAPDedoublement, u"Moitiés", false}};
    r.PartiesACreerMat = {{u"Ang", 12, 5, GAPMatiere, 9}};
    r.PartiesACreerSaufMat = {{u"G", 12, 0, GAPDedoublement, 1}};
    r.RessEleves = TypeRecNumerosRessourcesParGenre(TGenreRessourceEtNumeroDynArray{InitGenreRessourceEtNumero(Groupe, 11)});
    r.PrecisionsProf = {{3, 9, 0, 0, {4}}};
    r.PrecisionsGroupe = {{u"GA", 0, {{true, 0}, {false, 1}}}};
    return r;
}

namespace essai_requete_detail {
template <class TTable, class T>
uint32_t Ajouter(TTable* ATable, const std::function<void(T&)>& ARemplir) {
    T r;
    ATable->InitialiserArticle(&r);
    ARemplir(r);
    r.Ident = ATable->ProchainIdent();
    return ATable->CreerArticleSansControle(r);
}
} // namespace essai_requete_detail

// The same shape over articles added to the base: every number exists, every position is in range.
inline TypeRequeteCreerSeancesCours RequeteGenerationSeancesValide(TBaseXiBrv* B) {
    using essai_requete_detail::Ajouter;
    const uint32_t cours = Ajouter<TXiCours, TypeCours>(B->XiCours(), [](TypeCours& c) {
        c.DomainePotentiel = c.DomaineCours = CDomainePlein;
        c.Periode = SemaineAB;
        c.Duree = 2;
    });
    const uint32_t k1 = Ajouter<TXiClasse, TypeClasse>(B->XiClasse(), [](TypeClasse& c) { c.Nom = u"K1"; });
    const uint32_t k2 = Ajouter<TXiClasse, TypeClasse>(B->XiClasse(), [](TypeClasse& c) { c.Nom = u"K2"; });
    const uint32_t d2 = Ajouter<TXiPartition, TypePartition>(B->XiPartition(), [&](TypePartition& p) {
        p.Nom = u"D2";
        p.NumeroClasse = k2;
    });
    const uint32_t m = Ajouter<TXiMatiere, TypeMatiere>(B->XiMatiere(), [](TypeMatiere& t) {
        t.Code = u"ANG";
        t.Libelle = u"Anglais";
    });
    const uint32_t p = Ajouter<TXiProfesseur, TypeProfesseur>(B->XiProfesseur(), [](TypeProfesseur& t) { t.Nom = u"P"; });
    const uint32_t s = Ajouter<TXiSalle, TypeSalle>(B->XiSalle(), [](TypeSalle& t) { t.Nom = u"S"; });
    const uint32_t g = Ajouter<TXiGroupe, TypeGroupe>(B->XiGroupe(), [](TypeGroupe& t) { t.NomTlx = t.NomVarenta = u"G"; });

    TypeRequeteCreerSeancesCours r;
    r.NoCoursRacine = cours;
    r.Domaine = CDomainePlein;
    r.Mode = rModeRepartitionStd;
    r.PartitionsACreer = {{k1, GAPDedoublement, u"Moitiés", false}};
    r.PartiesACreerMat = {{u"Ang", k2, d2, GAPMatiere, m}};
    r.PartiesACreerSaufMat = {{u"G", k1, 0, GAPDedoublement, 1}};
    r.RessEleves = TypeRecNumerosRessourcesParGenre(TGenreRessourceEtNumeroDynArray{InitGenreRessourceEtNumero(Groupe, g)});
    r.PrecisionsProf = {{p, m, 0, 0, {s}}};
    r.PrecisionsGroupe = {{u"GA", 0, {{true, 0}, {false, 0}, {false, 1}}}};
    return r;
}
