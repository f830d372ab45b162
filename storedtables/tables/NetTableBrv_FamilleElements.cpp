#include "storedtables/tables/NetTableBrv_FamilleElements.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/people/TableBrv_Professeur.h"

#include <iterator>

TLX_CLASS_IMPL(TNetFamille)
TLX_CLASS_IMPL(TNetFamilleTlxAvantBrivel)
TLX_CLASS_IMPL(TNetFamilleVRTAvantBrivel)
TLX_CLASS_IMPL(TNetFamilleGenerique)
TLX_CLASS_IMPL(TNetFamilleGeneriqueVRTAvantBrivel)

namespace {

// Today's kinds in the order of the stored kinds of each older layout.
constexpr TypeGenreFamille cGenresFamilleTlxAvantBrivel[] = {
    FAM_Aucun, FAM_Matiere, FAM_Professeur, FAM_Groupe, FAM_Classe, FAM_Salle, FAM_Cours, FAM_Eleve};
constexpr TypeGenreFamille cGenresFamilleVRTAvantBrivel[] = {FAM_Aucun, FAM_Professeur, FAM_Classe,
                                                             FAM_Eleve, FAM_Matiere,    FAM_Groupe};

template <size_t N>
TypeGenresFamille GenresFamilleAncienne(const TypeGenreFamille (&AGenres)[N], uint8_t AGenre) {
    return TypeGenresFamille{AGenre < N ? AGenres[AGenre] : FAM_Aucun};
}

// The stored name, followed by "_k" while a family read before bears it (k counting from 1).
String NomFamilleUnique(TNetXi* ANetTable, const String& ANom) {
    auto* familles = dynamic_cast<TXiFamille*>(ANetTable->Table());
    String nom = ANom;
    if (!familles) return nom;
    for (int64_t k = 1; familles->ChercherFamilleParNom(nom) != 0; ++k) nom += u"_" + IntToStr(k);
    return nom;
}

template <class S>
void FamilleAncienneVersArticle(TNetXi* ANetTable, const S& AStocke, TypeGenresFamille AGenres,
                                TypeFamille& AArticle) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = NomFamilleUnique(ANetTable, TexteStocke(AStocke.Nom));
    AArticle.GenresFamille = AGenres;
}

template <class S>
void FamilleGeneriqueVersArticle(TNetXi* ANetTable, const S& AStocke, TypeFamilleGenerique& AArticle,
                                 ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Genre = AStocke.Genre;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.NumeroProfesseur = LireReference(ANetTable, TableDeBase<TXiProfesseur>(ANetTable),
                                              AStocke.IdentProfesseur, false, AErreur);
}

} // namespace

void TNetFamille::StockeVersArticle(const TypeNetFamille& AStocke, TypeFamille& AArticle, uint8_t,
                                    ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetFamille::ArticleVersStocke(const TypeFamille& AArticle, TypeNetFamille& AStocke, uint8_t, uint32_t,
                                    ComPtr<IResultat>&) {
    AStocke = AArticle;
}

void TNetFamilleTlxAvantBrivel::StockeVersArticle(const TypeNetFamilleTlxAvantBrivel& AStocke,
                                                  TypeFamille& AArticle, uint8_t, ComPtr<IResultat>&) {
    FamilleAncienneVersArticle(
        Net(), AStocke, GenresFamilleAncienne(cGenresFamilleTlxAvantBrivel, AStocke.GenreFamille), AArticle);
}

void TNetFamilleVRTAvantBrivel::StockeVersArticle(const TypeNetFamilleVRTAvantBrivel& AStocke,
                                                  TypeFamille& AArticle, uint8_t, ComPtr<IResultat>&) {
    FamilleAncienneVersArticle(
        Net(), AStocke, GenresFamilleAncienne(cGenresFamilleVRTAvantBrivel, AStocke.GenreFamille), AArticle);
}

void TNetFamilleGenerique::StockeVersArticle(const TypeNetFamilleGenerique& AStocke,
                                             TypeFamilleGenerique& AArticle, uint8_t,
                                             ComPtr<IResultat>& AErreur) {
    FamilleGeneriqueVersArticle(Net(), AStocke, AArticle, AErreur);
}

void TNetFamilleGenerique::ArticleVersStocke(const TypeFamilleGenerique& AArticle,
                                             TypeNetFamilleGenerique& AStocke, uint8_t, uint32_t,
                                             ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetFamilleGenerique{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Genre = AArticle.Genre;
    AStocke.Libelle = AArticle.Libelle;
    AStocke.IdentProfesseur =
        EcrireReference(Net(), TableDeBase<TXiProfesseur>(Net()), AArticle.NumeroProfesseur, false, AErreur);
}

void TNetFamilleGeneriqueVRTAvantBrivel::StockeVersArticle(
    const TypeNetFamilleGeneriqueVRTAvantBrivel& AStocke, TypeFamilleGenerique& AArticle, uint8_t,
    ComPtr<IResultat>& AErreur) {
    FamilleGeneriqueVersArticle(Net(), AStocke, AArticle, AErreur);
}

TNetXi* TInstanciateurFamille::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetFamille::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {20}))
        classe = &TNetFamilleTlxAvantBrivel::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetFamilleVRTAvantBrivel::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiFamille>(), u"FAMILLE",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {}));
}

TNetXi* TInstanciateurFamilleGenerique::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {20})
                                    ? &TNetFamilleGeneriqueVRTAvantBrivel::ClassInfo
                                    : &TNetFamilleGenerique::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiFamilleGenerique>(), u"FAMILLEGENERIQUE",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
