// The refusals of class-part links, of substitutes in the way and of complex courses as a reply brings them: the
// class identity, then the exception's own fields, read under the context of a base of articles (table names resolved,
// idents turned into numbers, counts bounded by what is left); then the same bytes as the short
// strings of 10 and 20 characters that travel as formatter strings.

#include "declarations/ErreursLienParties.h"
#include "declarations/ErreursServicesCours.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/SingletonInfosGlobales.h"
#include "foundation/text/ChaineCourteDecl.h"
#include "fuzz/CibleFuzz.h"
#include "storage/tests/BaseEssai.h"

#include <memory>

TLX_CLASS_IMPL(TXiArticlesEssai)
TLX_CLASS_IMPL(TNetXiArticlesEssai)
TLX_CLASS_IMPL(TBaseXiEssai)
TLX_CLASS_IMPL(TPersonnalisationEssai)
TLX_CLASS_IMPL(TNetBaseEssai)

namespace {

// A base with the articles of idents 1 to 3, made once for the run.
struct TBaseLiens {
    TBaseLiens() {
        Couple.Creer(Dossier.Nom("liens.tlx"));
        A = Couple.AjouterValide(u"A", 0);
        B = Couple.AjouterValide(u"B", 0);
        C = Couple.AjouterValide(u"C", 0);
    }
    TDossierEssai Dossier;
    TPersonnalisationEssai Perso;
    TCoupleEssai Couple{&Perso};
    uint32_t A = 0, B = 0, C = 0;
};

TBaseLiens& Base() {
    static TBaseLiens base;
    return base;
}

template <class T>
void LireChaineCourte(const uint8_t* AData, size_t ATaille) {
    TPointerStream flux(AData, ATaille);
    TBinaryFormatter f(nullptr, true, &flux, false);
    T valeur;
    TrouverSerialiseur(TypeInfo<T>(), sizeof(T))(mDeserialise, &valeur, &f);
    if (!valeur.LongueurValide()) std::abort();
}

} // namespace

extern "C" int TLX_FUZZ_ENTREE(link_errors)(const uint8_t* AData, size_t ATaille) {
    TBaseLiens& base = Base();
    try {
        TPointerStream flux(AData, ATaille);
        TBinaryFormatter f(nullptr, true, &flux, false);
        f.SetContexte(base.Couple.Net->Contexte());
        std::unique_ptr<TObject> lu(f.ReadObject(&TFSComplet::ClassInfo));
    } catch (const Exception&) {
    }
    try {
        LireChaineCourte<TypeChaineCourte10>(AData, ATaille);
    } catch (const Exception&) {
    }
    try {
        LireChaineCourte<TypeChaineCourte20>(AData, ATaille);
    } catch (const Exception&) {
    }
    return 0;
}

// Each kind of refusal as the server writes it.
void TLX_FUZZ_GRAINES(link_errors)(std::vector<TGraine>& AGraines) {
    TBaseLiens& base = Base();
    TXiClientServeur_* table = base.Couple.BaseXi->Articles;
    const uint32_t numeros[] = {base.B, base.A};
    auto ajouter = [&](const char* ANom, EExceptionSerialisable& AErreur) {
        TMemoryStream flux;
        TBinaryFormatter f(nullptr, true, &flux, false);
        f.SetContexte(base.Couple.Net->Contexte());
        f.WriteObject(&AErreur, &TFSComplet::ClassInfo);
        AGraines.push_back({ANom, Contenu(flux)});
    };
    EErreurLienPartiesMemePartie meme(table, base.A);
    ajouter("meme-partie", meme);
    EErreurLienPartiesGroupeCommun groupes(table, table, base.A, base.B, numeros);
    ajouter("groupes", groupes);
    EErreurLienPartiesCoursSubstitutsCommuns cours(table, table, base.B, base.A, numeros);
    ajouter("cours", cours);
    EErreurLienPartiesCoursNormauxCommuns sansCours(table, table, base.B, base.A, {});
    ajouter("sans-cours", sansCours);
    EErreurPoseSubstitutGeneral substitut(table, numeros, {rasGenantsSimples, rasRessourceAbsente});
    ajouter("substitut", substitut);
    TypeDomaine semaines;
    semaines.AjouterSemaine(3);
    EErreurPoseSubstitutFairePlace fairePlace(table, numeros, {rasJourFerie}, InitPlaceEtDuree(4, 2, SemaineB, semaines));
    ajouter("substitut-faire-place", fairePlace);
    const uint32_t trois[] = {base.C, base.A, base.B};
    EErreurPoseSubstitutFairePlace troisCours(table, trois, {rasGenantsSimples}, InitPlaceEtDuree(9, 1, SemaineA, semaines));
    ajouter("substitut-trois-cours", troisCours);
    ERepartitionCoursComplexe repartition(u"Mode de répartition incohérent");
    ajouter("repartition-cours-complexe", repartition);
    ENommageRessource nommage(u"nommage");
    ajouter("nommage-ressource", nommage);
    EErreurGroupeComposanteDansGroupe composante(u"composante");
    ajouter("composante", composante);
    TMemoryStream flux;
    TBinaryFormatter f(nullptr, true, &flux, false);
    f.WriteString(u"0123456789abcdefghij");
    AGraines.push_back({"chaine-20", Contenu(flux)});
}
