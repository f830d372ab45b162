#include "storedtables/tables/NetTableBrv_RelationsEleves.h"

#include "data/persistence/NetBase.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "queries/schema/BaseXiBrv.h"
#include "storage/NetParametresBase.h"
#include "storedtables/conversion/ConvertisseurRelationGroupeEleveVRTAvant22.h"
#include "storedtables/conversion/ConvertisseursFamille.h"
#include "storedtables/conversion/ConvertisseursHistorique.h"
#include "foundation/text/ChainesRessources.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationService.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_Famille.h"
#include "tables/references/TableBrv_LienParente.h"
#include "tables/references/TableBrv_SousFamille.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_Matiere.h"

#include <cmath>

TLX_CLASS_IMPL(TNetRelationEleveResponsable)
TLX_CLASS_IMPL(TNetRelationEleveResponsableAvantBrivel)
TLX_CLASS_IMPL(TNetRelationEleveResponsableVrtAvant1200)
TLX_CLASS_IMPL(TNetRelationRessourceEleve)
TLX_CLASS_IMPL(TNetRelationRessourceEleveTlxAvantBrivel)
TLX_CLASS_IMPL(TNetRelationRessourceEleveTlxAvant22)
TLX_CLASS_IMPL(TNetRelationRessourceEleveVRTAvant22)
TLX_CLASS_IMPL(TNetRelationMatiereEleve)
TLX_CLASS_IMPL(TNetRelationMatiereEleveVRTAvantBrivel)
TLX_CLASS_IMPL(TNetRelationFamille)
TLX_CLASS_IMPL(TNetRelationFamilleAvantBrivel)
TLX_CLASS_IMPL(TNetRelationMetaMatiereEleve)
TLX_CLASS_IMPL(TNetRelationMetaMatiereEleveVRTAvantBrivel)
TLX_CLASS_IMPL(TNetRelationEleveService)

namespace {

TLX_RESOURCESTRING(NetTableBrv_RelationsEleves, RS_RelationsElevesDatesIncoherentes, u"Dates incohérentes")
constexpr const char16_t* cRelationsElevesRessourceInexistante = u"Ressource inexistante";

// The flag of an old pupil in the pupils' separator: whether he became a past pupil.
bool EleveDevenuHistorique(TNetXi* ANetTable, uint32_t AAncien) {
    TDictionnaireConvertisseurs* dictionnaire = ANetTable->DictionnaireConvertisseurs();
    auto* separateur = dictionnaire ? dynamic_cast<TConvertisseurEleveHistorique*>(
                                          dictionnaire->Get(convertisseurs_historique::SSeparationEleve))
                                    : nullptr;
    return separateur && separateur->TranslaterAvecIndicateur(AAncien).Indicateur;
}

// A link of the marks product's older bases without its pupil: dropped without a word when the
// pupil became a past pupil, otherwise kept without pupil and without error.
bool LienDEleveHistorique(TNetXi* ANetTable, uint32_t AAncienEleve, ComPtr<IResultat>& AErreur) {
    AErreur = nullptr;
    if (!EleveDevenuHistorique(ANetTable, AAncienEleve)) return false;
    AbandonnerLectureArticle(AErreur);
    return true;
}

// A legal rank another link of the pupil holds already is the first link's.
void RangLegalUnique(TNetXi* ANetTable, TypeRelationEleveResponsable& AArticle) {
    auto* relations = dynamic_cast<TXiRelationEleveResponsable*>(ANetTable->Table());
    if (AArticle.ResponsableLegal != 0 && AArticle.NumeroEleve != 0 && relations &&
        relations->ChercherRelationDeRangLegal(AArticle.NumeroEleve, AArticle.ResponsableLegal) != 0)
        AArticle.ResponsableLegal = 0;
}

template <class S>
void PersonnesVersArticle(TNetXi* ANetTable, const S& AStocke, TypeRelationEleveResponsable& AArticle,
                          ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroEleve = LireReference(ANetTable, TableDeBase<TXiEleve>(ANetTable), AStocke.IdentEleve, true, AErreur);
    AArticle.NumeroResponsable =
        LireReference(ANetTable, TableDeBase<TXiResponsable>(ANetTable), AStocke.IdentResponsable, true, AErreur);
    AArticle.NumeroLienParente =
        LireReference(ANetTable, TableDeBase<TXiLienParente>(ANetTable), AStocke.IdentLienParente, false, AErreur);
}

} // namespace

// RELATIONELEVERESPONSABLE -----------------------------------------------------------------------

void TNetRelationEleveResponsable::StockeVersArticle(const TypeNetRelationEleveResponsable& AStocke,
                                                     TypeRelationEleveResponsable& AArticle, uint8_t,
                                                     ComPtr<IResultat>& AErreur) {
    AArticle = AStocke;
    AArticle.NumeroEleve = LireReference(Net(), TableDeBase<TXiEleve>(Net()), AStocke.NumeroEleve, true, AErreur);
    AArticle.NumeroResponsable =
        LireReference(Net(), TableDeBase<TXiResponsable>(Net()), AStocke.NumeroResponsable, true, AErreur);
    AArticle.NumeroLienParente =
        LireReference(Net(), TableDeBase<TXiLienParente>(Net()), AStocke.NumeroLienParente, false, AErreur);
}

void TNetRelationEleveResponsable::ArticleVersStocke(const TypeRelationEleveResponsable& AArticle,
                                                     TypeNetRelationEleveResponsable& AStocke, uint8_t, uint32_t,
                                                     ComPtr<IResultat>& AErreur) {
    AStocke = AArticle;
    AStocke.NumeroEleve = EcrireReference(Net(), TableDeBase<TXiEleve>(Net()), AArticle.NumeroEleve, true, AErreur);
    AStocke.NumeroResponsable =
        EcrireReference(Net(), TableDeBase<TXiResponsable>(Net()), AArticle.NumeroResponsable, true, AErreur);
    AStocke.NumeroLienParente =
        EcrireReference(Net(), TableDeBase<TXiLienParente>(Net()), AArticle.NumeroLienParente, false, AErreur);
}

void TNetRelationEleveResponsableAvantBrivel::StockeVersArticle(
    const TypeNetRelationEleveResponsableAvantBrivel& AStocke, TypeRelationEleveResponsable& AArticle, uint8_t,
    ComPtr<IResultat>& AErreur) {
    PersonnesVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.DestinataireBulletin = AStocke.DestinataireBulletin;
    AArticle.DestinataireInfosEleve = AStocke.DestinataireInfosEleve;
    AArticle.DestinataireInfosProfesseur = AStocke.DestinataireInfosProfesseur;
    AArticle.ResponsableLegal = AStocke.ResponsableLegal;
    AArticle.AccesEspaceParents = AStocke.AccesEspaceParents;
    RangLegalUnique(Net(), AArticle);
}

void TNetRelationEleveResponsableVrtAvant1200::StockeVersArticle(
    const TypeNetRelationEleveResponsableVrtAvant1200& AStocke, TypeRelationEleveResponsable& AArticle, uint8_t,
    ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.DestinataireBulletin = AStocke.DestinataireBulletin;
    AArticle.ResponsableLegal = AStocke.ResponsableLegal;
    AArticle.AccesEspaceParents = AStocke.AccesEspaceParents;
    AArticle.DestinataireInfosEleve = AStocke.DestinataireCourrier;
    PersonnesVersArticle(Net(), AStocke, AArticle, AErreur);
    TDictionnaireConvertisseurs* dictionnaire = DictionnaireConvertisseurs();
    if (AArticle.NumeroEleve == 0 && LienDEleveHistorique(Net(), AStocke.IdentEleve, AErreur)) {
        // The past pupil keeps his guardian among his birth data.
        if (auto* separateur = dictionnaire ? dynamic_cast<TConvertisseurEleveHistorique*>(
                                                  dictionnaire->Get(convertisseurs_historique::SSeparationEleve))
                                            : nullptr) {
            TypeInfosEleveHistorique infos;
            separateur->Infos(AStocke.IdentEleve, infos);
            infos.NumeroResponsable = AArticle.NumeroResponsable;
            separateur->AjouterInfos(AStocke.IdentEleve, infos);
        }
    }
    auto* accepte = dictionnaire ? dynamic_cast<TConvertisseurRespAccepteEMailProf*>(
                                       dictionnaire->Get(convertisseurs_famille::SResponsableAccepteEMailProf))
                                 : nullptr;
    AArticle.DestinataireInfosProfesseur = accepte && accepte->Translater(AStocke.IdentResponsable);
    // The guardian's general mail follows the link's mail flag.
    if (auto* responsables = TableDeBase<TXiResponsable>(Net()); responsables && AArticle.NumeroResponsable != 0) {
        try {
            TypeResponsable responsable;
            if (responsables->TryLireArticle(AArticle.NumeroResponsable, responsable) &&
                responsable.DestinataireInfosGenerales != AStocke.DestinataireCourrier) {
                responsable.DestinataireInfosGenerales = AStocke.DestinataireCourrier;
                responsables->ModifierArticle(AArticle.NumeroResponsable, responsable);
            }
        } catch (const Exception&) {
        }
    }
    RangLegalUnique(Net(), AArticle);
}

TNetXi* TInstanciateurRelationEleveResponsable::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetRelationEleveResponsable::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetRelationEleveResponsableVrtAvant1200::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetRelationEleveResponsableAvantBrivel::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiRelationEleveResponsable>(), u"RELATIONELEVERESPONSABLE",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {11, 0, 0, 0}));
}

// RELATIONRESSOURCEELEVE -------------------------------------------------------------------------

namespace {

TXiClientServeur_* TableRessourceEleve(TNetXi* ANetTable, TypeGenreRessource AGenre) {
    auto* base = BaseXiBrvDe(ANetTable->BaseXi());
    if (!base || uint8_t(AGenre) >= NombreGenresRessource) return nullptr;
    return base->GetTableRessource(AGenre);
}

uint32_t LireRessourceEleve(TNetXi* ANetTable, TypeGenreRessource AGenre, uint32_t AIdent, TypeGenresRessource AAdmis,
                            ComPtr<IResultat>& AErreur) {
    if (uint8_t(AGenre) >= NombreGenresRessource || !AAdmis.Contains(AGenre)) {
        ErreurDeserialisationNet(ANetTable, AErreur, cRelationsElevesRessourceInexistante);
        return 0;
    }
    return LireReference(ANetTable, TableRessourceEleve(ANetTable, AGenre), AIdent, true, AErreur);
}

const TypeGenresRessource cToutesRessourcesEleve{Professeur, Groupe, Classe, PartieDivision, Salle};

// The first and last days of the school year.
void BornesAnneeEleves(TNetXi* ANetTable, TDateTime& APremier, TDateTime& ADernier) {
    auto* annee = ANetTable->BaseXi() ? ParametresDeClasse<TParametresAnnee>(ANetTable->BaseXi()) : nullptr;
    APremier = annee ? annee->PremiereDate() : TDateTime(0);
    ADernier = annee ? annee->DerniereDate() : TDateTime(0);
}

// Dates that do not make an interval drop the article with their text.
void DatesIncoherentes(ComPtr<IResultat>& AErreur) {
    AErreur = ComPtr<IResultat>(new TErreurAbandonLectureArticle(RS_RelationsElevesDatesIncoherentes));
}

} // namespace

void TNetRelationRessourceEleve::StockeVersArticle(const TypeNetRelationRessourceEleve& AStocke,
                                                   TypeRelationRessourceEleve& AArticle, uint8_t,
                                                   ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.GenreRessource = AStocke.GenreRessource;
    AArticle.NumeroRessource =
        LireRessourceEleve(Net(), AStocke.GenreRessource, AStocke.IdentRessource, cToutesRessourcesEleve, AErreur);
    AArticle.NumeroEleve = LireReference(Net(), TableDeBase<TXiEleve>(Net()), AStocke.IdentEleve, true, AErreur);
    AArticle.DateDebut = AStocke.DateDebut;
    AArticle.DateFin = AStocke.DateFin;
}

void TNetRelationRessourceEleve::ArticleVersStocke(const TypeRelationRessourceEleve& AArticle,
                                                   TypeNetRelationRessourceEleve& AStocke, uint8_t, uint32_t,
                                                   ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationRessourceEleve{};
    AStocke.Ident = AArticle.Ident;
    AStocke.GenreRessource = AArticle.GenreRessource;
    if (uint8_t(AArticle.GenreRessource) >= NombreGenresRessource)
        ErreurSerialisationNet(Net(), AErreur, cRelationsElevesRessourceInexistante);
    else
        AStocke.IdentRessource = EcrireReference(Net(), TableRessourceEleve(Net(), AArticle.GenreRessource),
                                                 AArticle.NumeroRessource, true, AErreur);
    AStocke.IdentEleve = EcrireReference(Net(), TableDeBase<TXiEleve>(Net()), AArticle.NumeroEleve, true, AErreur);
    AStocke.DateDebut = AArticle.DateDebut;
    AStocke.DateFin = AArticle.DateFin;
}

void TNetRelationRessourceEleveTlxAvantBrivel::StockeVersArticle(
    const TypeNetRelationRessourceEleveTlxAvantBrivel& AStocke, TypeRelationRessourceEleve& AArticle, uint8_t,
    ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.GenreRessource = AStocke.GenreRessource;
    AArticle.NumeroRessource =
        LireRessourceEleve(Net(), AStocke.GenreRessource, AStocke.IdentRessource, cToutesRessourcesEleve, AErreur);
    auto* eleves = TableDeBase<TXiEleve>(Net());
    AArticle.NumeroEleve = LireReference(Net(), eleves, AStocke.IdentEleve, true, AErreur);
    TDateTime premier, dernier, sortie;
    BornesAnneeEleves(Net(), premier, dernier);
    const TDateTime entree = eleves ? eleves->GetDateEntreeEtablissement(AArticle.NumeroEleve) : premier;
    AArticle.DateDebut = double(entree) > double(premier) ? entree : premier;
    AArticle.DateFin = eleves && eleves->EstSorti(AArticle.NumeroEleve, sortie, dernier) ? sortie : dernier;
    if (double(AArticle.DateDebut) > double(AArticle.DateFin)) DatesIncoherentes(AErreur);
}

void TNetRelationRessourceEleveTlxAvant22::StockeVersArticle(const TypeNetRelationRessourceEleveTlxAvant22& AStocke,
                                                             TypeRelationRessourceEleve& AArticle, uint8_t,
                                                             ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.GenreRessource = AStocke.GenreRessource;
    AArticle.NumeroRessource = LireRessourceEleve(Net(), AStocke.GenreRessource, AStocke.IdentRessource,
                                                  TypeGenresRessource{Classe, PartieDivision}, AErreur);
    AArticle.DateDebut = AStocke.DateDebut;
    AArticle.DateFin = AStocke.DateFin;
    auto* eleves = TableDeBase<TXiEleve>(Net());
    AArticle.NumeroEleve = LireReference(Net(), eleves, AStocke.IdentEleve, true, AErreur);
    TDateTime premier, dernier, sortie;
    BornesAnneeEleves(Net(), premier, dernier);
    if (double(AArticle.DateDebut) < double(premier)) {
        const TDateTime entree = eleves ? eleves->GetDateEntreeEtablissement(AArticle.NumeroEleve) : premier;
        AArticle.DateDebut = double(entree) > double(premier) ? entree : premier;
    }
    if (double(AArticle.DateFin) > double(dernier)) {
        AArticle.DateFin = dernier;
        if (eleves && eleves->EstSorti(AArticle.NumeroEleve, sortie, dernier)) AArticle.DateFin = sortie;
    }
    if (double(AArticle.DateDebut) > double(AArticle.DateFin)) DatesIncoherentes(AErreur);
}

void TNetRelationRessourceEleveVRTAvant22::StockeVersArticle(const TypeNetRelationRessourceEleveVRTAvant22& AStocke,
                                                             TypeRelationRessourceEleve& AArticle, uint8_t,
                                                             ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroEleve = LireReference(Net(), TableDeBase<TXiEleve>(Net()), AStocke.IdentEleve, true, AErreur);
    AArticle.DateDebut = std::trunc(double(AStocke.DateDebut));
    AArticle.DateFin = std::trunc(double(AStocke.DateFin));
    AArticle.GenreRessource = AStocke.GenreRessource;
    AArticle.NumeroRessource = LireRessourceEleve(Net(), AStocke.GenreRessource, AStocke.IdentRessource,
                                                  TypeGenresRessource{Classe, PartieDivision, Groupe}, AErreur);
    // The group memberships are not kept: the converter puts the pupils in their groups once the
    // whole base is read (dates that make no interval are left out).
    if (AStocke.GenreRessource != Groupe) return;
    if (auto* convertisseur = TConvertisseurRelationGroupeEleveVRTAvant22::Enregistre(DictionnaireConvertisseurs()))
        if (!AErreur && double(AArticle.DateDebut) <= double(AArticle.DateFin))
            convertisseur->AjouterRelation(AArticle.NumeroEleve, AArticle.NumeroRessource, AArticle.DateDebut,
                                           AArticle.DateFin);
    AbandonnerLectureArticle(AErreur);
}

TNetXi* TInstanciateurRelationRessourceEleve::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetRelationRessourceEleve::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {20}))
        classe = &TNetRelationRessourceEleveTlxAvantBrivel::ClassInfo;
    else if (base.ProduitAvant(PVQ_TLX, {22}))
        classe = &TNetRelationRessourceEleveTlxAvant22::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {22}))
        classe = &TNetRelationRessourceEleveVRTAvant22::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiRelationRessourceEleve>(), u"RELATIONRESSOURCEELEVE",
                                  base.VersionMinimale({20, 0, 0, 0}, {}, {}));
    if (net && classe == &TNetRelationRessourceEleveVRTAvant22::ClassInfo)
        TConvertisseurRelationGroupeEleveVRTAvant22::Enregistrer(ANetBase->DictionnaireConvertisseurs(),
                                                                 BaseXiBrvDe(ANetBase->BaseXi()));
    return net;
}

// RELATIONMATIEREELEVE ---------------------------------------------------------------------------

void TNetRelationMatiereEleve::StockeVersArticle(const TypeNetRelationMatiereEleve& AStocke,
                                                 TypeRelationMatiereEleve& AArticle, uint8_t,
                                                 ComPtr<IResultat>& AErreur) {
    AArticle = AStocke;
    AArticle.NumeroMatiere = LireReference(Net(), TableDeBase<TXiMatiere>(Net()), AStocke.NumeroMatiere, true, AErreur);
    AArticle.NumeroEleve = LireReference(Net(), TableDeBase<TXiEleve>(Net()), AStocke.NumeroEleve, true, AErreur);
}

void TNetRelationMatiereEleve::ArticleVersStocke(const TypeRelationMatiereEleve& AArticle,
                                                 TypeNetRelationMatiereEleve& AStocke, uint8_t, uint32_t,
                                                 ComPtr<IResultat>& AErreur) {
    AStocke = AArticle;
    AStocke.NumeroMatiere =
        EcrireReference(Net(), TableDeBase<TXiMatiere>(Net()), AArticle.NumeroMatiere, true, AErreur);
    AStocke.NumeroEleve = EcrireReference(Net(), TableDeBase<TXiEleve>(Net()), AArticle.NumeroEleve, true, AErreur);
}

void TNetRelationMatiereEleveVRTAvantBrivel::StockeVersArticle(
    const TypeNetRelationMatiereEleveVRTAvantBrivel& AStocke, TypeRelationMatiereEleve& AArticle, uint8_t,
    ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Ordre = AStocke.Ordre;
    AArticle.GenreAnnee = AStocke.GenreAnnee == 0 ? IA_Precedente : IA_EnCours;
    AArticle.NumeroMatiere = LireReference(Net(), TableDeBase<TXiMatiere>(Net()), AStocke.IdentMatiere, true, AErreur);
    AArticle.NumeroEleve = LireReference(Net(), TableDeBase<TXiEleve>(Net()), AStocke.IdentEleve, true, AErreur);
    if (AArticle.NumeroEleve == 0) LienDEleveHistorique(Net(), AStocke.IdentEleve, AErreur);
}

TNetXi* TInstanciateurRelationMatiereEleve::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {20}) ? &TNetRelationMatiereEleveVRTAvantBrivel::ClassInfo
                                                                      : &TNetRelationMatiereEleve::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiRelationMatiereEleve>(), u"RELATIONMATIEREELEVE",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {}));
}

// RELATIONFAMILLE --------------------------------------------------------------------------------

namespace {

constexpr const char16_t* cRelationsElevesElementFamilleInexistant = u"Element famille référencé inexistant";

// The table of the elements of that kind; nil for FAM_Aucun or a kind beyond.
TXiClientServeur_* TableElementFamille(TNetXi* ANetTable, TypeGenreFamille AGenre) {
    auto* base = BaseXiBrvDe(ANetTable->BaseXi());
    if (!base || AGenre == FAM_Aucun || uint8_t(AGenre) > uint8_t(FAM_Cours)) return nullptr;
    return base->GetTableFamille(AGenre);
}

// The element of a link, read against the table of its kind; without a kind it names nothing.
uint32_t LireElementFamille(TNetXi* ANetTable, TypeGenreFamille AGenre, uint32_t AIdent, ComPtr<IResultat>& AErreur) {
    if (AGenre == FAM_Aucun || uint8_t(AGenre) > uint8_t(FAM_Cours)) {
        ErreurDeserialisationNet(ANetTable, AErreur, cRelationsElevesElementFamilleInexistant);
        return 0;
    }
    return LireReference(ANetTable, TableElementFamille(ANetTable, AGenre), AIdent, true, AErreur);
}

template <class S>
void FamilleVersArticle(TNetXi* ANetTable, const S& AStocke, TypeRelationFamille& AArticle,
                        ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroFamille =
        LireReference(ANetTable, TableDeBase<TXiFamille>(ANetTable), AStocke.NumeroFamille, true, AErreur);
    AArticle.NumeroSousFamille =
        LireReference(ANetTable, TableDeBase<TXiSousFamille>(ANetTable), AStocke.NumeroSousFamille, true, AErreur);
}

} // namespace

void TNetRelationFamille::StockeVersArticle(const TypeNetRelationFamille& AStocke, TypeRelationFamille& AArticle,
                                            uint8_t, ComPtr<IResultat>& AErreur) {
    FamilleVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.GenreFamilleElement = AStocke.GenreFamilleElement;
    AArticle.NumeroElement = LireElementFamille(Net(), AStocke.GenreFamilleElement, AStocke.NumeroElement, AErreur);
}

void TNetRelationFamille::ArticleVersStocke(const TypeRelationFamille& AArticle, TypeNetRelationFamille& AStocke,
                                            uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationFamille{};
    AStocke.Ident = AArticle.Ident;
    AStocke.GenreFamilleElement = AArticle.GenreFamilleElement;
    if (AArticle.GenreFamilleElement == FAM_Aucun || uint8_t(AArticle.GenreFamilleElement) > uint8_t(FAM_Cours))
        ErreurSerialisationNet(Net(), AErreur, cRelationsElevesElementFamilleInexistant);
    else
        AStocke.NumeroElement = EcrireReference(Net(), TableElementFamille(Net(), AArticle.GenreFamilleElement),
                                                AArticle.NumeroElement, true, AErreur);
    AStocke.NumeroFamille = EcrireReference(Net(), TableDeBase<TXiFamille>(Net()), AArticle.NumeroFamille, true, AErreur);
    AStocke.NumeroSousFamille =
        EcrireReference(Net(), TableDeBase<TXiSousFamille>(Net()), AArticle.NumeroSousFamille, true, AErreur);
}

void TNetRelationFamilleAvantBrivel::StockeVersArticle(const TypeNetRelationFamilleAvantBrivel& AStocke,
                                                       TypeRelationFamille& AArticle, uint8_t,
                                                       ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroFamille = LireReference(Net(), TableDeBase<TXiFamille>(Net()), AStocke.IdentFamille, true, AErreur);
    AArticle.NumeroSousFamille =
        LireReference(Net(), TableDeBase<TXiSousFamille>(Net()), AStocke.IdentSousFamille, true, AErreur);
    // The kind is the family's: a family of several kinds cannot say which, the scan stops at
    // the second kind.
    auto* familles = TableDeBase<TXiFamille>(Net());
    const TypeGenresFamille genres = familles ? familles->GenresDeLaFamille(AArticle.NumeroFamille)
                                              : TypeGenresFamille{FAM_Aucun};
    bool trouve = false;
    for (uint8_t g = uint8_t(FAM_Aucun); g <= uint8_t(FAM_Cours); ++g) {
        if (!genres.Contains(TypeGenreFamille(g))) continue;
        AArticle.GenreFamilleElement = TypeGenreFamille(g);
        if (trouve) {
            ErreurDeserialisationNet(Net(), AErreur, cRelationsElevesElementFamilleInexistant);
            break;
        }
        trouve = true;
    }
    AArticle.NumeroElement = LireElementFamille(Net(), AArticle.GenreFamilleElement, AStocke.IdentElement, AErreur);
}

TNetXi* TInstanciateurRelationFamille::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe =
        base.Avant({20}) ? &TNetRelationFamilleAvantBrivel::ClassInfo : &TNetRelationFamille::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiRelationFamille>(), u"RELATIONFAMILLE",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {}));
}

// RELATIONMETAMATIEREELEVE -----------------------------------------------------------------------

namespace {

template <class S>
void MetaMatiereEleveVersArticle(TNetXi* ANetTable, const S& AStocke, TypeRelationMetaMatiereEleve& AArticle,
                                 ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroMetaMatiere =
        LireReference(ANetTable, TableDeBase<TXiMetaMatiere>(ANetTable), AStocke.IdentMetaMatiere, true, AErreur);
    AArticle.NumeroEleve = LireReference(ANetTable, TableDeBase<TXiEleve>(ANetTable), AStocke.IdentEleve, true, AErreur);
    AArticle.NumeroMatiere =
        LireReference(ANetTable, TableDeBase<TXiMatiere>(ANetTable), AStocke.IdentMatiere, false, AErreur);
}

} // namespace

void TNetRelationMetaMatiereEleve::StockeVersArticle(const TypeNetRelationMetaMatiereEleve& AStocke,
                                                     TypeRelationMetaMatiereEleve& AArticle, uint8_t,
                                                     ComPtr<IResultat>& AErreur) {
    const TypeNetRelationMetaMatiereEleveVRTAvantBrivel stocke{AStocke.Ident, AStocke.NumeroMetaMatiere,
                                                               AStocke.NumeroEleve, AStocke.NumeroMatiere};
    MetaMatiereEleveVersArticle(Net(), stocke, AArticle, AErreur);
}

void TNetRelationMetaMatiereEleve::ArticleVersStocke(const TypeRelationMetaMatiereEleve& AArticle,
                                                     TypeNetRelationMetaMatiereEleve& AStocke, uint8_t, uint32_t,
                                                     ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.NumeroMetaMatiere =
        EcrireReference(Net(), TableDeBase<TXiMetaMatiere>(Net()), AArticle.NumeroMetaMatiere, true, AErreur);
    AStocke.NumeroEleve = EcrireReference(Net(), TableDeBase<TXiEleve>(Net()), AArticle.NumeroEleve, true, AErreur);
    AStocke.NumeroMatiere = EcrireReference(Net(), TableDeBase<TXiMatiere>(Net()), AArticle.NumeroMatiere, false, AErreur);
}

void TNetRelationMetaMatiereEleveVRTAvantBrivel::StockeVersArticle(
    const TypeNetRelationMetaMatiereEleveVRTAvantBrivel& AStocke, TypeRelationMetaMatiereEleve& AArticle, uint8_t,
    ComPtr<IResultat>& AErreur) {
    MetaMatiereEleveVersArticle(Net(), AStocke, AArticle, AErreur);
    if (AArticle.NumeroEleve == 0) LienDEleveHistorique(Net(), AStocke.IdentEleve, AErreur);
}

TNetXi* TInstanciateurRelationMetaMatiereEleve::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {20})
                                    ? &TNetRelationMetaMatiereEleveVRTAvantBrivel::ClassInfo
                                    : &TNetRelationMetaMatiereEleve::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiRelationMetaMatiereEleve>(), u"RELATIONMETAMATIEREELEVE",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {11, 0, 0, 0}));
}

// RELATIONELEVESERVICE ---------------------------------------------------------------------------

void TNetRelationEleveService::StockeVersArticle(const TypeNetRelationEleveService& AStocke,
                                                 TypeRelationEleveService& AArticle, uint8_t,
                                                 ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroEleve = LireReference(Net(), TableDeBase<TXiEleve>(Net()), AStocke.NumeroEleve, true, AErreur);
    AArticle.NumeroRelationPeriodeNotationService =
        LireReference(Net(), TableDeBase<TXiRelationPeriodeNotationService>(Net()),
                      AStocke.NumeroRelationPeriodeNotationService, true, AErreur);
    AArticle.Bonus = AStocke.Bonus;
}

void TNetRelationEleveService::ArticleVersStocke(const TypeRelationEleveService& AArticle,
                                                 TypeNetRelationEleveService& AStocke, uint8_t, uint32_t,
                                                 ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.NumeroEleve = EcrireReference(Net(), TableDeBase<TXiEleve>(Net()), AArticle.NumeroEleve, true, AErreur);
    AStocke.NumeroRelationPeriodeNotationService =
        EcrireReference(Net(), TableDeBase<TXiRelationPeriodeNotationService>(Net()),
                        AArticle.NumeroRelationPeriodeNotationService, true, AErreur);
    AStocke.Bonus = AArticle.Bonus;
}

TNetXi* TInstanciateurRelationEleveService::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetRelationEleveService::ClassInfo, ClassOf<TXiRelationEleveService>(),
                           u"RELATIONELEVESERVICE", base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
