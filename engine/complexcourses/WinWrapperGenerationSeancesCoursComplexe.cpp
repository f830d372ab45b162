#include "engine/complexcourses/WinWrapperGenerationSeancesCoursComplexe.h"

#include "declarations/ErreursServicesCours.h"
#include "foundation/calendar/DomaineSerialisation.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_Salle.h"

TLX_CLASS_IMPL(TProxyServeurCoursComplexe)

namespace {

// The least each element takes on the wire (a string: its length alone).
constexpr int64_t CTaillePartition = 4 + 1 + 4 + 1;
constexpr int64_t CTaillePartie = 4 + 4 + 4 + 1 + 4;
constexpr int64_t CTailleCardinal = 4;
constexpr int64_t CTailleGenreEtIndice = 1 + 4;
constexpr int64_t CTailleProf = 4 * 4 + 4;
constexpr int64_t CTailleGroupe = 4 + 4 + 4;
constexpr int64_t CTailleEntite = 1 + 4;

[[noreturn]] void Illisible() { throw EReadError(u"Erreur de lecture du flux"); }

class TLecteurRequete {
public:
    explicit TLecteurRequete(const TBytes& AOctets)
        : FFlux(AOctets.data(), int64_t(AOctets.size())), FFormateur(nullptr, true, &FFlux, false) {}

    // A count whose elements, each at least ATailleMin bytes, fit in what is left.
    size_t Compte(int64_t ATailleMin) {
        const int32_t n = Entier();
        if (n < 0 || int64_t(n) * ATailleMin > Reste()) Illisible();
        return size_t(n);
    }
    int32_t Entier() {
        int32_t n = 0;
        if (FFormateur.ReadInteger(n) != 4) Illisible();
        return n;
    }
    uint32_t Cardinal() {
        uint32_t n = 0;
        if (FFormateur.ReadCardinal(n) != 4) Illisible();
        return n;
    }
    uint8_t Octet() {
        uint8_t n = 0;
        if (FFormateur.ReadByte(n) != 1) Illisible();
        return n;
    }
    bool Booleen() { return Octet() != 0; }
    String Chaine() {
        String s;
        if (Reste() < 4) Illisible();
        FFormateur.ReadString(s);
        return s;
    }
    TypeDomaine Domaine() {
        TypeDomaine d;
        if (Reste() < 8 || LireDomaine(FFormateur, d) < 0) Illisible();
        return d;
    }
    TCardinalDynArray Cardinaux() {
        TCardinalDynArray r(Compte(CTailleCardinal));
        for (uint32_t& n : r) n = Cardinal();
        return r;
    }
    int64_t Reste() { return FFlux.Size() - FFlux.Position(); }

private:
    TPointerStream FFlux;
    TBinaryFormatter FFormateur;
};

TypeInfoPartie LirePartie(TLecteurRequete& L) {
    TypeInfoPartie p{};
    p.PrefixePartie = L.Chaine();
    p.NoClasseMere = L.Cardinal();
    p.NoPartition = L.Cardinal();
    p.GenreAuto = TypeGenreGenerationAutomatiquePartie(L.Octet());
    p.ValeurAuto = L.Cardinal();
    return p;
}

TInfoGenerationSeances::TInfoPartieDynArray LireParties(TLecteurRequete& L) {
    TInfoGenerationSeances::TInfoPartieDynArray r(L.Compte(CTaillePartie));
    for (TypeInfoPartie& p : r) p = LirePartie(L);
    return r;
}

[[noreturn]] void Refuser(const char16_t* AQuoi, uint32_t AValeur) {
    throw ERepartitionCoursComplexe(Format(u"Demande de génération de séances refusée : %s %u", {String(AQuoi), AValeur}));
}

// An existing article, or 0 where none is allowed.
template <class TTable>
void VerifierArticle(TTable* ATable, uint32_t ANumero, bool A0Permis, const char16_t* AQuoi) {
    if ((ANumero == 0 && A0Permis) || (ANumero != 0 && ATable->Existe(ANumero))) return;
    Refuser(AQuoi, ANumero);
}

void VerifierGenrePartie(TypeGenreGenerationAutomatiquePartie AGenre) {
    if (AGenre > GAPSconet) Refuser(u"genre de partie", AGenre);
}

void VerifierPartie(TBaseXiBrv* ABase, const TypeRequeteCreerSeancesCours& ARequete, const TypeInfoPartie& APartie) {
    VerifierArticle(ABase->XiClasse(), APartie.NoClasseMere, false, u"classe");
    VerifierGenrePartie(APartie.GenreAuto);
    if (APartie.GenreAuto == GAPMatiere) VerifierArticle(ABase->XiMatiere(), APartie.ValeurAuto, false, u"matière");
    if (APartie.NoPartition != 0) {
        TypePartition partition;
        if (!ABase->XiPartition()->TryLireArticle(APartie.NoPartition, partition) ||
            partition.NumeroClasse != APartie.NoClasseMere)
            Refuser(u"partition", APartie.NoPartition);
        return;
    }
    for (const TypeInfoPartition& p : ARequete.PartitionsACreer)
        if (p.NoClasse == APartie.NoClasseMere) return;
    Refuser(u"partie sans partition à créer de la classe", APartie.NoClasseMere);
}

} // namespace

void LireRequeteCreerSeancesCours(const TBytes& AOctets, TypeRequeteCreerSeancesCours& ARequete) {
    TLecteurRequete L(AOctets);
    TypeRequeteCreerSeancesCours r;
    r.NoCoursRacine = L.Cardinal();
    r.Domaine = L.Domaine();
    r.Mode = TypeModeRepartitionCours(L.Octet());
    r.PartitionsACreer.resize(L.Compte(CTaillePartition));
    for (TypeInfoPartition& p : r.PartitionsACreer) {
        p.NoClasse = L.Cardinal();
        p.Genre = TypeGenreGenerationAutomatiquePartie(L.Octet());
        p.NomTmp = L.Chaine();
        p.GAEV = L.Booleen();
    }
    r.PartiesACreerMat = LireParties(L);
    r.PartiesACreerSaufMat = LireParties(L);
    for (TypeGenreRessource genre : {Professeur, Groupe, Classe, PartieDivision, Salle})
        r.RessEleves.NumerosDuGenre(genre) = L.Cardinaux();
    r.RessEleves.Permutation.resize(L.Compte(CTailleGenreEtIndice));
    for (TypeGenreRessourceEtIndice& e : r.RessEleves.Permutation) {
        e.Genre = TypeGenreRessource(L.Octet());
        e.Indice = L.Cardinal();
    }
    r.PrecisionsProf.resize(L.Compte(CTailleProf));
    for (TypePrecisionProf& p : r.PrecisionsProf) {
        p.NoProf = L.Cardinal();
        p.NoMatiere = L.Cardinal();
        p.NoAlternance = L.Cardinal();
        p.NoPonderation = L.Cardinal();
        p.Salles = L.Cardinaux();
    }
    r.PrecisionsGroupe.resize(L.Compte(CTailleGroupe));
    for (TypePrecisionGroupe& g : r.PrecisionsGroupe) {
        g.NomGroupePrecise = L.Chaine();
        g.GroupeReutilise = L.Cardinal();
        g.LstEleves.resize(L.Compte(CTailleEntite));
        for (TypeEntiteEleves& e : g.LstEleves) {
            e.Existe = L.Booleen();
            e.Ref = L.Entier();
        }
    }
    if (L.Reste() != 0) Illisible();
    ARequete = std::move(r);
}

void VerifierRequeteCreerSeancesCours(TBaseXiBrv* ABase, const TypeRequeteCreerSeancesCours& ARequete) {
    VerifierArticle(ABase->XiCours(), ARequete.NoCoursRacine, false, u"cours");
    if (ARequete.Mode > rModeRepartitionQuinzainesClasses) Refuser(u"mode", ARequete.Mode);
    for (const TypeInfoPartition& p : ARequete.PartitionsACreer) {
        VerifierArticle(ABase->XiClasse(), p.NoClasse, false, u"classe");
        VerifierGenrePartie(p.Genre);
    }
    for (const TypeInfoPartie& p : ARequete.PartiesACreerMat) VerifierPartie(ABase, ARequete, p);
    for (const TypeInfoPartie& p : ARequete.PartiesACreerSaufMat) VerifierPartie(ABase, ARequete, p);

    const TypeRecNumerosRessourcesParGenre& ressources = ARequete.RessEleves;
    for (uint32_t n : ressources.NumerosProfesseur) VerifierArticle(ABase->XiProfesseur(), n, false, u"professeur");
    for (uint32_t n : ressources.NumerosGroupe) VerifierArticle(ABase->XiGroupe(), n, false, u"groupe");
    for (uint32_t n : ressources.NumerosClasse) VerifierArticle(ABase->XiClasse(), n, false, u"classe");
    for (uint32_t n : ressources.NumerosPartieDivision) VerifierArticle(ABase->XiPartieDeClasse(), n, false, u"partie");
    for (uint32_t n : ressources.NumerosSalle) VerifierArticle(ABase->XiSalle(), n, false, u"salle");
    for (const TypeGenreRessourceEtIndice& e : ressources.Permutation)
        if (e.Genre > Salle || e.Indice >= ressources.NumerosDuGenre(e.Genre).size())
            Refuser(u"ressource d'élèves", e.Indice);

    for (const TypePrecisionProf& p : ARequete.PrecisionsProf) {
        VerifierArticle(ABase->XiProfesseur(), p.NoProf, false, u"professeur");
        VerifierArticle(ABase->XiMatiere(), p.NoMatiere, true, u"matière");
        VerifierArticle(ABase->XiAlternance(), p.NoAlternance, true, u"alternance");
        VerifierArticle(ABase->XiPonderation(), p.NoPonderation, true, u"pondération");
        for (uint32_t s : p.Salles) VerifierArticle(ABase->XiSalle(), s, false, u"salle");
    }
    const size_t parties = ARequete.PartiesACreerMat.size() + ARequete.PartiesACreerSaufMat.size();
    for (const TypePrecisionGroupe& g : ARequete.PrecisionsGroupe) {
        VerifierArticle(ABase->XiGroupe(), g.GroupeReutilise, true, u"groupe");
        for (const TypeEntiteEleves& e : g.LstEleves)
            if (e.Ref < 0 || size_t(e.Ref) >= (e.Existe ? ressources.Permutation.size() : parties))
                Refuser(e.Existe ? u"ressource d'élèves" : u"partie à créer", uint32_t(e.Ref));
    }
}

TProxyServeurCoursComplexe::TProxyServeurCoursComplexe(TBaseXiBrv* ABase, IInfoServiceInvocable* AInfo,
                                                       int32_t ATypesDeClient)
    : TProxyGeneriqueServiceInvocable(AInfo, false, ATypesDeClient), FBase(ABase) {}

void TProxyServeurCoursComplexe::Invoquer(int32_t ANumeroMethode, IContexteSerialisation* AContexte,
                                          const TBytes& ARequete, TBytes& AReponse) {
    if (ANumeroMethode == CMethodeCreerSeancesCours) {
        TypeRequeteCreerSeancesCours requete;
        LireRequeteCreerSeancesCours(ARequete, requete);
        VerifierRequeteCreerSeancesCours(FBase, requete);
    }
    TProxyGeneriqueServiceInvocable::Invoquer(ANumeroMethode, AContexte, ARequete, AReponse);
}
