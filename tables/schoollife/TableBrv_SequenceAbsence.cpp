#include "tables/schoollife/TableBrv_SequenceAbsence.h"

TLX_CLASS_IMPL(TXiSequenceAbsence_Base)
TLX_CLASS_IMPL(TXiSequenceAbsence)

namespace {

struct TSequenceAbsencePredefinie {
    const char16_t* Code;
    const char16_t* Debut;
    const char16_t* Fin;
    int32_t HeureDebut; // the end is one hour later
    TypeGenreSequence Genre;
    TypeOrigineCreationSequenceAbsence Origine;
};

constexpr TSequenceAbsencePredefinie SequencesAbsencePredefinies[] = {
    {u"M1", u"08H00", u"09H00", 8, SeqMatin, OCSA_Expl_M1},  {u"M2", u"09H00", u"10H00", 9, SeqMatin, OCSA_Expl_M2},
    {u"M3", u"10H00", u"11H00", 10, SeqMatin, OCSA_Expl_M3}, {u"M4", u"11H00", u"12H00", 11, SeqMatin, OCSA_Expl_M4},
    {u"M5", u"12H00", u"13H00", 12, SeqMatin, OCSA_Expl_M5}, {u"S0", u"13H00", u"14H00", 13, SeqSoir, OCSA_Expl_S0},
    {u"S1", u"14H00", u"15H00", 14, SeqSoir, OCSA_Expl_S1},  {u"S2", u"15H00", u"16H00", 15, SeqSoir, OCSA_Expl_S2},
    {u"S3", u"16H00", u"17H00", 16, SeqSoir, OCSA_Expl_S3},  {u"S4", u"17H00", u"18H00", 17, SeqSoir, OCSA_Expl_S4},
};

} // namespace

TXiSequenceAbsence_Base::TXiSequenceAbsence_Base() {
    IndexCode = DeclarerIndex(true, {u"CodeSequence"});
    IndexGenreDebut = DeclarerIndex(false, {u"GenreSequence", u"HeureDebutSequence"});
    IndexChaineDebut = DeclarerIndex(false, {u"ChaineHeureDebut"});
    IndexChaineFin = DeclarerIndex(false, {u"ChaineHeureFin"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

uint32_t TXiSequenceAbsence::SequenceDeCode(const String& ACode) {
    TypeSequenceAbsence cle{};
    cle.CodeSequence = ACode;
    return IndexCode->ChercherPremier(cle, 1);
}

std::vector<uint32_t> TXiSequenceAbsence::TrouverOuCreerSequencesPredefinies(bool ARechercheSeule) {
    std::vector<uint32_t> numeros;
    for (const TSequenceAbsencePredefinie& p : SequencesAbsencePredefinies) {
        uint32_t numero = SequenceDeCode(p.Code);
        // A slot renamed by its users keeps its origin: it stands for the predefined one, and a
        // second slot of that origin would be refused.
        if (numero == 0) numero = ChercherParOrigine(IndexOrigine, p.Origine);
        if (numero == 0 && !ARechercheSeule) {
            TypeSequenceAbsence s;
            InitialiserArticle(&s);
            s.OrigineCreation = p.Origine;
            s.CodeSequence = p.Code;
            s.HeureDebutSequence = p.HeureDebut / 24.0;
            s.HeureFinSequence = (p.HeureDebut + 1) / 24.0;
            s.ChaineHeureDebut = p.Debut;
            s.ChaineHeureFin = p.Fin;
            s.GenreSequence = p.Genre;
            // A slot the table refuses is missing; the others are still made.
            try {
                numero = CreerArticle(s);
            } catch (const Exception&) {
                numero = 0;
            }
        }
        numeros.push_back(numero);
    }
    return numeros;
}

TypeOrigineCreationSequenceAbsence TXiSequenceAbsence::OrigineCreationDeCode(const String& ACode) {
    const String code = Trim(ACode);
    for (const TSequenceAbsencePredefinie& p : SequencesAbsencePredefinies)
        if (AnsiSameText(code, p.Code)) return p.Origine;
    return OCSA_Utilisateur;
}
