#include "storedtables/tables/NetTableBrv_HorairesLiensRencontre.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Salle.h"

TLX_CLASS_IMPL(TNetHoraireSession)
TLX_CLASS_IMPL(TNetRelationClasseSessionRencontre)
TLX_CLASS_IMPL(TNetRelationRencontreResponsable)
TLX_CLASS_IMPL(TNetRelationRencontreMatiere)
TLX_CLASS_IMPL(TNetRelationSessionRencontreProfSalle)

namespace {

template <class T>
uint32_t LireLienHoraire(TNetXi* ANetTable, uint32_t AIdent, ComPtr<IResultat>& AErreur, bool AObligatoire = true) {
    return LireReference(ANetTable, TableDeBase<T>(ANetTable), AIdent, AObligatoire, AErreur);
}
template <class T>
uint32_t EcrireLienHoraire(TNetXi* ANetTable, uint32_t ANumero, ComPtr<IResultat>& AErreur, bool AObligatoire = true) {
    return EcrireReference(ANetTable, TableDeBase<T>(ANetTable), ANumero, AObligatoire, AErreur);
}

} // namespace

void TNetHoraireSession::StockeVersArticle(const TypeNetHoraireSession& AStocke, TypeHoraireSession& AArticle, uint8_t,
                                           ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroSession = LireLienHoraire<TXiSessionConseil>(Net(), AStocke.IdentSession, AErreur);
    AArticle.PlaceDansJour = AStocke.PlaceDansJour;
    AArticle.PositionPlage = AStocke.PositionPlage;
    AArticle.Horaire = AStocke.Horaire;
    AArticle.AffichageHeure = AStocke.AffichageHeure;
}

void TNetHoraireSession::ArticleVersStocke(const TypeHoraireSession& AArticle, TypeNetHoraireSession& AStocke, uint8_t,
                                           uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetHoraireSession{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentSession = EcrireLienHoraire<TXiSessionConseil>(Net(), AArticle.NumeroSession, AErreur);
    AStocke.PlaceDansJour = AArticle.PlaceDansJour;
    AStocke.PositionPlage = AArticle.PositionPlage;
    AStocke.Horaire = AArticle.Horaire;
    AStocke.AffichageHeure = AArticle.AffichageHeure;
}

void TNetRelationClasseSessionRencontre::StockeVersArticle(const TypeNetRelationClasseSessionRencontre& AStocke,
                                                           TypeRelationClasseSessionRencontre& AArticle, uint8_t,
                                                           ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroClasse = LireLienHoraire<TXiClasse>(Net(), AStocke.IdentClasse, AErreur);
    AArticle.NumeroSession = LireLienHoraire<TXiSessionRencontre>(Net(), AStocke.IdentSession, AErreur);
}

void TNetRelationClasseSessionRencontre::ArticleVersStocke(const TypeRelationClasseSessionRencontre& AArticle,
                                                           TypeNetRelationClasseSessionRencontre& AStocke, uint8_t,
                                                           uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationClasseSessionRencontre{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentClasse = EcrireLienHoraire<TXiClasse>(Net(), AArticle.NumeroClasse, AErreur);
    AStocke.IdentSession = EcrireLienHoraire<TXiSessionRencontre>(Net(), AArticle.NumeroSession, AErreur);
}

void TNetRelationRencontreResponsable::StockeVersArticle(const TypeNetRelationRencontreResponsable& AStocke,
                                                         TypeRelationRencontreResponsable& AArticle, uint8_t,
                                                         ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroRencontre = LireLienHoraire<TXiRencontre>(Net(), AStocke.IdentRencontre, AErreur);
    AArticle.NumeroResponsable = LireLienHoraire<TXiResponsable>(Net(), AStocke.IdentResponsable, AErreur);
}

void TNetRelationRencontreResponsable::ArticleVersStocke(const TypeRelationRencontreResponsable& AArticle,
                                                         TypeNetRelationRencontreResponsable& AStocke, uint8_t,
                                                         uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationRencontreResponsable{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentRencontre = EcrireLienHoraire<TXiRencontre>(Net(), AArticle.NumeroRencontre, AErreur);
    AStocke.IdentResponsable = EcrireLienHoraire<TXiResponsable>(Net(), AArticle.NumeroResponsable, AErreur);
}

void TNetRelationRencontreMatiere::StockeVersArticle(const TypeNetRelationRencontreMatiere& AStocke,
                                                     TypeRelationRencontreMatiere& AArticle, uint8_t,
                                                     ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroRencontre = LireLienHoraire<TXiRencontre>(Net(), AStocke.IdentRencontre, AErreur);
    AArticle.NumeroMatiere = LireLienHoraire<TXiMatiere>(Net(), AStocke.IdentMatiere, AErreur, false);
    AArticle.NumeroMatiereUtilisateur =
        LireLienHoraire<TXiMatiere>(Net(), AStocke.IdentMatiereUtilisateur, AErreur, false);
}

void TNetRelationRencontreMatiere::ArticleVersStocke(const TypeRelationRencontreMatiere& AArticle,
                                                     TypeNetRelationRencontreMatiere& AStocke, uint8_t, uint32_t,
                                                     ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationRencontreMatiere{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentRencontre = EcrireLienHoraire<TXiRencontre>(Net(), AArticle.NumeroRencontre, AErreur);
    AStocke.IdentMatiere = EcrireLienHoraire<TXiMatiere>(Net(), AArticle.NumeroMatiere, AErreur, false);
    AStocke.IdentMatiereUtilisateur =
        EcrireLienHoraire<TXiMatiere>(Net(), AArticle.NumeroMatiereUtilisateur, AErreur, false);
}

void TNetRelationSessionRencontreProfSalle::StockeVersArticle(const TypeNetRelationSessionRencontreProfSalle& AStocke,
                                                              TypeRelationSessionRencontreProfSalle& AArticle, uint8_t,
                                                              ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroProfesseur = LireLienHoraire<TXiProfesseur>(Net(), AStocke.IdentProfesseur, AErreur);
    AArticle.NumeroSalle = LireLienHoraire<TXiSalle>(Net(), AStocke.IdentSalle, AErreur);
    AArticle.NumeroSessionRencontre =
        LireLienHoraire<TXiSessionRencontre>(Net(), AStocke.IdentSessionRencontre, AErreur);
}

void TNetRelationSessionRencontreProfSalle::ArticleVersStocke(const TypeRelationSessionRencontreProfSalle& AArticle,
                                                              TypeNetRelationSessionRencontreProfSalle& AStocke,
                                                              uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationSessionRencontreProfSalle{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentProfesseur = EcrireLienHoraire<TXiProfesseur>(Net(), AArticle.NumeroProfesseur, AErreur);
    AStocke.IdentSalle = EcrireLienHoraire<TXiSalle>(Net(), AArticle.NumeroSalle, AErreur);
    AStocke.IdentSessionRencontre =
        EcrireLienHoraire<TXiSessionRencontre>(Net(), AArticle.NumeroSessionRencontre, AErreur);
}

// Stored from 20 in bases of the family's common format and of the marks product, always in the
// others.
TNetXi* TInstanciateurHoraireSession::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetHoraireSession::ClassInfo, ClassOf<TXiHoraireSession>(), u"HORAIRESESSION",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}

TNetXi* TInstanciateurRelationClasseSessionRencontre::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetRelationClasseSessionRencontre::ClassInfo,
                           ClassOf<TXiRelationClasseSessionRencontre>(), u"RELATIONCLASSESESSIONRENCONTRE",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}

TNetXi* TInstanciateurRelationRencontreResponsable::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetRelationRencontreResponsable::ClassInfo,
                           ClassOf<TXiRelationRencontreResponsable>(), u"RELATIONRENCONTRERESPONSABLE",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}

// Stored from 20 in every base, whatever its product.
TNetXi* TInstanciateurRelationRencontreMatiere::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetRelationRencontreMatiere::ClassInfo, ClassOf<TXiRelationRencontreMatiere>(),
                           u"RELATIONRENCONTREMATIERE", {20, 0, 0, 0});
}

TNetXi* TInstanciateurRelationSessionRencontreProfSalle::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetRelationSessionRencontreProfSalle::ClassInfo,
                           ClassOf<TXiRelationSessionRencontreProfSalle>(), u"RELATIONSESSIONRENCONTREPROFSALLE",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
