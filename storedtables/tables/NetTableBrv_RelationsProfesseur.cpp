#include "storedtables/tables/NetTableBrv_RelationsProfesseur.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/references/TableBrv_PoleDisciplinaire.h"
#include "tables/timetable/TableBrv_Matiere.h"

TLX_CLASS_IMPL(TNetRelationProfMatiere)
TLX_CLASS_IMPL(TNetRelationProfNiveau)
TLX_CLASS_IMPL(TNetRelationProfPoleDisciplinaire)
TLX_CLASS_IMPL(TNetRelationProfsIncompatibles)
TLX_CLASS_IMPL(TNetRelationProfAHE)
TLX_CLASS_IMPL(TNetRelationProfesseurProfesseurGEP)
TLX_CLASS_IMPL(TNetRelationProfesseurProfesseurGEPTlxAvantBrivel)
TLX_CLASS_IMPL(TNetRelationRemplacantMatiere)

namespace {

template <class T>
uint32_t LireLienProfesseur(TNetXi* ANet, uint32_t AIdent, ComPtr<IResultat>& AErreur) {
    return LireReference(ANet, TableDeBase<T>(ANet), AIdent, true, AErreur);
}
template <class T>
uint32_t EcrireLienProfesseur(TNetXi* ANet, uint32_t ANumero, ComPtr<IResultat>& AErreur) {
    return EcrireReference(ANet, TableDeBase<T>(ANet), ANumero, true, AErreur);
}

// Stored by the marks products from 20 on, by the timetabling product whatever its version.
std::vector<uint8_t> MinimumLienProfesseur(TNetBase* ANetBase) {
    return TypeBaseInstanciee(ANetBase).VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0});
}

} // namespace

// Subjects ----------------------------------------------------------------------------------------

void TNetRelationProfMatiere::StockeVersArticle(const TypeNetRelationProfMatiere& S, TypeRelationProfMatiere& A,
                                                uint8_t, ComPtr<IResultat>& E) {
    A.Ident = S.Ident;
    A.NumeroProf = LireLienProfesseur<TXiProfesseur>(Net(), S.IdentProf, E);
    A.NumeroMatiere = LireLienProfesseur<TXiMatiere>(Net(), S.IdentMatiere, E);
    A.MatierePrincipale = S.MatierePrincipale;
    A.CreationManuelle = S.CreationManuelle;
}
void TNetRelationProfMatiere::ArticleVersStocke(const TypeRelationProfMatiere& A, TypeNetRelationProfMatiere& S,
                                                uint8_t, uint32_t, ComPtr<IResultat>& E) {
    S.Ident = A.Ident;
    S.IdentProf = EcrireLienProfesseur<TXiProfesseur>(Net(), A.NumeroProf, E);
    S.IdentMatiere = EcrireLienProfesseur<TXiMatiere>(Net(), A.NumeroMatiere, E);
    S.MatierePrincipale = A.MatierePrincipale;
    S.CreationManuelle = A.CreationManuelle;
}
TNetXi* TInstanciateurRelationProfMatiere::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetRelationProfMatiere::ClassInfo, ClassOf<TXiRelationProfMatiere>(),
                           u"RELATIONPROFMATIERE",
                           TypeBaseInstanciee(ANetBase).VersionMinimale({20, 0, 0, 0}, {0, 0, 0, 0}, {20, 0, 0, 0}));
}

// Levels ------------------------------------------------------------------------------------------

void TNetRelationProfNiveau::StockeVersArticle(const TypeNetRelationProfNiveau& S, TypeRelationProfNiveau& A, uint8_t,
                                               ComPtr<IResultat>& E) {
    A.Ident = S.Ident;
    A.NumeroProf = LireLienProfesseur<TXiProfesseur>(Net(), S.IdentProf, E);
    A.NumeroNiveau = LireLienProfesseur<TXiNiveau>(Net(), S.IdentNiveau, E);
    A.Ordre = int32_t(S.Ordre);
    A.NombreMaxClasses = int32_t(S.NombreMaxClasses);
    A.CreationManuelle = S.CreationManuelle;
}
void TNetRelationProfNiveau::ArticleVersStocke(const TypeRelationProfNiveau& A, TypeNetRelationProfNiveau& S, uint8_t,
                                               uint32_t, ComPtr<IResultat>& E) {
    S.Ident = A.Ident;
    S.IdentProf = EcrireLienProfesseur<TXiProfesseur>(Net(), A.NumeroProf, E);
    S.IdentNiveau = EcrireLienProfesseur<TXiNiveau>(Net(), A.NumeroNiveau, E);
    S.Ordre = uint32_t(A.Ordre);
    S.NombreMaxClasses = uint32_t(A.NombreMaxClasses);
    S.CreationManuelle = A.CreationManuelle;
}
TNetXi* TInstanciateurRelationProfNiveau::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetRelationProfNiveau::ClassInfo, ClassOf<TXiRelationProfNiveau>(),
                           u"RELATIONPROFNIVEAU", MinimumLienProfesseur(ANetBase));
}

// Subject poles -----------------------------------------------------------------------------------

void TNetRelationProfPoleDisciplinaire::StockeVersArticle(const TypeNetRelationProfPoleDisciplinaire& S,
                                                          TypeRelationProfPoleDisciplinaire& A, uint8_t,
                                                          ComPtr<IResultat>& E) {
    A = {S.Ident, LireLienProfesseur<TXiProfesseur>(Net(), S.IdentProf, E),
         LireLienProfesseur<TXiPoleDisciplinaire>(Net(), S.IdentPole, E)};
}
void TNetRelationProfPoleDisciplinaire::ArticleVersStocke(const TypeRelationProfPoleDisciplinaire& A,
                                                          TypeNetRelationProfPoleDisciplinaire& S, uint8_t, uint32_t,
                                                          ComPtr<IResultat>& E) {
    S = {A.Ident, EcrireLienProfesseur<TXiProfesseur>(Net(), A.NumeroProf, E),
         EcrireLienProfesseur<TXiPoleDisciplinaire>(Net(), A.NumeroPole, E)};
}
TNetXi* TInstanciateurRelationProfPoleDisciplinaire::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetRelationProfPoleDisciplinaire::ClassInfo,
                           ClassOf<TXiRelationProfPoleDisciplinaire>(), u"RELATIONPROFPOLEDISCIPLINAIRE",
                           MinimumLienProfesseur(ANetBase));
}

// Teachers not to be placed together --------------------------------------------------------------

void TNetRelationProfsIncompatibles::StockeVersArticle(const TypeNetRelationProfsIncompatibles& S,
                                                       TypeRelationProfsIncompatibles& A, uint8_t,
                                                       ComPtr<IResultat>& E) {
    A = {S.Ident, LireLienProfesseur<TXiProfesseur>(Net(), S.IdentProf1, E),
         LireLienProfesseur<TXiProfesseur>(Net(), S.IdentProf2, E)};
}
void TNetRelationProfsIncompatibles::ArticleVersStocke(const TypeRelationProfsIncompatibles& A,
                                                       TypeNetRelationProfsIncompatibles& S, uint8_t, uint32_t,
                                                       ComPtr<IResultat>& E) {
    S = {A.Ident, EcrireLienProfesseur<TXiProfesseur>(Net(), A.NumeroProf1, E),
         EcrireLienProfesseur<TXiProfesseur>(Net(), A.NumeroProf2, E)};
}
TNetXi* TInstanciateurRelationProfsIncompatibles::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetRelationProfsIncompatibles::ClassInfo,
                           ClassOf<TXiRelationProfsIncompatibles>(), u"RELATIONPROFSINCOMPATIBLES",
                           MinimumLienProfesseur(ANetBase));
}

// Activities outside teaching ---------------------------------------------------------------------

void TNetRelationProfAHE::StockeVersArticle(const TypeNetRelationProfAHE& S, TypeRelationProfAHE& A, uint8_t,
                                            ComPtr<IResultat>& E) {
    A = {S.Ident, LireLienProfesseur<TXiAHE>(Net(), S.IdentAHE, E),
         LireLienProfesseur<TXiProfesseur>(Net(), S.IdentProfesseur, E), S.DureeAHE};
}
void TNetRelationProfAHE::ArticleVersStocke(const TypeRelationProfAHE& A, TypeNetRelationProfAHE& S, uint8_t,
                                            uint32_t, ComPtr<IResultat>& E) {
    S = {A.Ident, EcrireLienProfesseur<TXiAHE>(Net(), A.NumeroAHE, E),
         EcrireLienProfesseur<TXiProfesseur>(Net(), A.NumeroProfesseur, E), A.DureeAHE};
}
TNetXi* TInstanciateurRelationProfAHE::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetRelationProfAHE::ClassInfo, ClassOf<TXiRelationProfAHE>(),
                           u"RELATIONPROFAHE", MinimumLienProfesseur(ANetBase));
}

// The national teacher record ---------------------------------------------------------------------

void TNetRelationProfesseurProfesseurGEP::StockeVersArticle(const TypeNetRelationProfesseurProfesseurGEP& S,
                                                            TypeRelationProfesseurProfesseurGEP& A, uint8_t,
                                                            ComPtr<IResultat>& E) {
    A = {S.Ident, LireLienProfesseur<TXiProfesseur>(Net(), S.IdentProfesseur, E),
         LireLienProfesseur<TXiProfesseurGEP>(Net(), S.IdentProfesseurGEP, E), S.NumeroIndividuGEP};
}
void TNetRelationProfesseurProfesseurGEP::ArticleVersStocke(const TypeRelationProfesseurProfesseurGEP& A,
                                                            TypeNetRelationProfesseurProfesseurGEP& S, uint8_t,
                                                            uint32_t, ComPtr<IResultat>& E) {
    S = {A.Ident, EcrireLienProfesseur<TXiProfesseur>(Net(), A.NumeroProfesseur, E),
         EcrireLienProfesseur<TXiProfesseurGEP>(Net(), A.NumeroProfesseurGEP, E), A.NumeroIndividuGEP};
}
void TNetRelationProfesseurProfesseurGEPTlxAvantBrivel::StockeVersArticle(
    const TypeNetRelationProfesseurProfesseurGEPTlxAvantBrivel& S, TypeRelationProfesseurProfesseurGEP& A, uint8_t,
    ComPtr<IResultat>& E) {
    A = {S.Ident, LireLienProfesseur<TXiProfesseur>(Net(), S.IdentProfesseur, E),
         LireLienProfesseur<TXiProfesseurGEP>(Net(), S.IdentProfesseurGEP, E), S.NumeroIndividuGEP.EnChaine()};
}
TNetXi* TInstanciateurRelationProfesseurProfesseurGEP::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_TLX, {20})
                                    ? &TNetRelationProfesseurProfesseurGEPTlxAvantBrivel::ClassInfo
                                    : &TNetRelationProfesseurProfesseurGEP::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiRelationProfesseurProfesseurGEP>(),
                           u"RELATIONPROFESSEURPROFESSEURGEP", MinimumLienProfesseur(ANetBase));
}

// Subjects a substitute can take ------------------------------------------------------------------

void TNetRelationRemplacantMatiere::StockeVersArticle(const TypeNetRelationRemplacantMatiere& S,
                                                      TypeRelationRemplacantMatiere& A, uint8_t,
                                                      ComPtr<IResultat>& E) {
    A = {S.Ident, LireLienProfesseur<TXiProfesseur>(Net(), S.IdentRemplacant, E),
         LireLienProfesseur<TXiMatiere>(Net(), S.IdentMatiere, E)};
}
void TNetRelationRemplacantMatiere::ArticleVersStocke(const TypeRelationRemplacantMatiere& A,
                                                      TypeNetRelationRemplacantMatiere& S, uint8_t, uint32_t,
                                                      ComPtr<IResultat>& E) {
    S = {A.Ident, EcrireLienProfesseur<TXiProfesseur>(Net(), A.NumeroRemplacant, E),
         EcrireLienProfesseur<TXiMatiere>(Net(), A.NumeroMatiere, E)};
}
TNetXi* TInstanciateurRelationRemplacantMatiere::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetRelationRemplacantMatiere::ClassInfo,
                           ClassOf<TXiRelationRemplacantMatiere>(), u"RELATIONREMPLACANTMATIERE",
                           MinimumLienProfesseur(ANetBase));
}
