#include "tables/meetings/TableBrv_RelationSessionRencontreProfSalle.h"

#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Salle.h"

TLX_CLASS_IMPL(TXiRelationSessionRencontreProfSalle_Base)
TLX_CLASS_IMPL(TXiRelationSessionRencontreProfSalle)

TXiRelationSessionRencontreProfSalle_Base::TXiRelationSessionRencontreProfSalle_Base(
    TXiProfesseur* AProfesseurs, TXiSalle* ASalles, TXiSessionRencontre* ASessions)
    : FProfesseurs(AProfesseurs), FSalles(ASalles), FSessions(ASessions) {
    IndexProfesseurSessionSalle =
        DeclarerIndex(true, {u"NumeroProfesseur", u"NumeroSessionRencontre", u"NumeroSalle"});
    IndexSalleSessionProfesseur =
        DeclarerIndex(false, {u"NumeroSalle", u"NumeroSessionRencontre", u"NumeroProfesseur"});
    IndexSessionProfesseurSalle =
        DeclarerIndex(false, {u"NumeroSessionRencontre", u"NumeroProfesseur", u"NumeroSalle"});
}

void TXiRelationSessionRencontreProfSalle_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FProfesseurs) DeclarerReferencement(u"NumeroProfesseur", FProfesseurs, false);
    if (FSalles) DeclarerReferencement(u"NumeroSalle", FSalles, false);
    if (FSessions) DeclarerReferencement(u"NumeroSessionRencontre", FSessions, false);
}

void TXiRelationSessionRencontreProfSalle_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    if (FProfesseurs && FProfesseurs->NumeroProfesseurReserve() != 0)
        DeclarerValeurInterdite(u"NumeroProfesseur", FProfesseurs->NumeroProfesseurReserve());
}

void TXiRelationSessionRencontreProfSalle::RemplirArticleDefaut(
    TypeRelationSessionRencontreProfSalle& ARecord) {
    TXiRelationSessionRencontreProfSalle_Base::RemplirArticleDefaut(ARecord);
    ARecord.NumeroProfesseur = FProfesseurs ? FProfesseurs->NumeroProfesseurReserve() : 0;
    ARecord.NumeroSalle = FSalles ? FSalles->NumeroSalleVide() : 0;
}

std::vector<uint32_t> TXiRelationSessionRencontreProfSalle::NumerosSallesDeProfesseur(uint32_t AProfesseur) {
    return NumerosParChamp(IndexProfesseurSessionSalle,
                           &TypeRelationSessionRencontreProfSalle::NumeroProfesseur, AProfesseur);
}

std::vector<uint32_t>
TXiRelationSessionRencontreProfSalle::NumerosSallesDeProfesseurEnSession(uint32_t AProfesseur,
                                                                         uint32_t ASession) {
    TypeRelationSessionRencontreProfSalle cle{};
    cle.NumeroProfesseur = AProfesseur;
    cle.NumeroSessionRencontre = ASession;
    return IndexProfesseurSessionSalle->NumerosCorrespondants(cle, 2);
}

std::vector<uint32_t> TXiRelationSessionRencontreProfSalle::NumerosProfesseursDeSalle(uint32_t ASalle) {
    return NumerosParChamp(IndexSalleSessionProfesseur, &TypeRelationSessionRencontreProfSalle::NumeroSalle,
                           ASalle);
}

std::vector<uint32_t> TXiRelationSessionRencontreProfSalle::NumerosRelationsDeSession(uint32_t ASession) {
    return NumerosParChamp(IndexSessionProfesseurSalle,
                           &TypeRelationSessionRencontreProfSalle::NumeroSessionRencontre, ASession);
}
