#include "tables/marks/TableBrv_IndisponibiliteParticipantConseil.h"

#include "tables/marks/TableBrv_SessionConseil.h"

TLX_CLASS_IMPL(TXiIndisponibiliteParticipantConseil_Base)
TLX_CLASS_IMPL(TXiIndisponibiliteParticipantConseil)

TXiIndisponibiliteParticipantConseil_Base::TXiIndisponibiliteParticipantConseil_Base(
    TXiEleve* AEleves, TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs, TXiResponsable* AResponsables,
    TXiSessionConseil* ASessions)
    : FEleves(AEleves), FPersonnels(APersonnels), FProfesseurs(AProfesseurs), FResponsables(AResponsables),
      FSessions(ASessions) {
    IndexSessionParticipantFin =
        DeclarerIndex(false, {u"NumeroSession", u"GenreParticipant", u"NumeroParticipant", u"PlaceFin"});
    IndexParticipant = DeclarerIndex(false, {u"GenreParticipant", u"NumeroParticipant"});
}

void TXiIndisponibiliteParticipantConseil_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FSessions) DeclarerReferencement(u"NumeroSession", FSessions, false);
    DeclarerReferencementParGenre<TypeParticipantConseil>(u"NumeroParticipant", u"GenreParticipant", false);
}

std::vector<uint32_t>
TXiIndisponibiliteParticipantConseil::IndisponibilitesDuParticipant(uint32_t AParticipant,
                                                                    TypeParticipantConseil AGenre) {
    TypeIndisponibiliteParticipantConseil cle{};
    cle.GenreParticipant = AGenre;
    cle.NumeroParticipant = AParticipant;
    return IndexParticipant->NumerosCorrespondants(cle, 2);
}

std::vector<uint32_t> TXiIndisponibiliteParticipantConseil::IndisponibilitesDuParticipantDansLaSession(
    uint32_t AParticipant, TypeParticipantConseil AGenre, uint32_t ASession) {
    std::vector<uint32_t> resultat;
    for (uint32_t numero : IndisponibilitesDuParticipant(AParticipant, AGenre))
        if (ASession == 0 || GetArticle(numero, 2)->Contenu().NumeroSession == ASession)
            resultat.push_back(numero);
    return resultat;
}
