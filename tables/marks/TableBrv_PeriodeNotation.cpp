#include "tables/marks/TableBrv_PeriodeNotation.h"

TLX_CLASS_IMPL(TXiPeriodeNotation_Base)
TLX_CLASS_IMPL(TXiPeriodeNotation)

TXiPeriodeNotation_Base::TXiPeriodeNotation_Base(TParametresAnnee* AAnnee) : FAnnee(AAnnee) {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
    IndexNonModifiableLibelle = DeclarerIndex(false, {u"!Modifiable", u"Libelle"});
    IndexInfos = DeclarerIndex(false, {u"InfosPeriodeNotation"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
    IndexModifiableLibelle = DeclarerIndex(false, {u"Modifiable", u"Libelle"});
}

namespace {

struct TPeriodePredefinie {
    const char16_t* Libelle;
    const char16_t* Abreviation;
    TypeOrigineCreationPeriodeNotation Origine;
    TypePeriodeDeNotation Infos;
};

const TPeriodePredefinie PeriodesPredefinies[] = {
    {u"Trimestre 1", u"T1", OCPN_Pre_Trimestre1, {TypeGenreNotation::Trimestrielle, Trimestre1, Semestre1}},
    {u"Trimestre 2", u"T2", OCPN_Pre_Trimestre2, {TypeGenreNotation::Trimestrielle, Trimestre2, Semestre1}},
    {u"Trimestre 3", u"T3", OCPN_Pre_Trimestre3, {TypeGenreNotation::Trimestrielle, Trimestre3, Semestre1}},
    {u"Semestre 1", u"S1", OCPN_Pre_Semestre1, {TypeGenreNotation::Semestrielle, Trimestre1, Semestre1}},
    {u"Semestre 2", u"S2", OCPN_Pre_Semestre2, {TypeGenreNotation::Semestrielle, Trimestre1, Semestre2}},
    {u"Année continue", u"AC", OCPN_Pre_Annuelle, {TypeGenreNotation::Annuelle, Trimestre1, Semestre1}},
    {u"Bac blanc", u"", OCPN_Expl_BacBlanc, {}},
    {u"Brevet blanc", u"", OCPN_Expl_BrevetBlanc, {}},
    {u"Hors période", u"", OCPN_Expl_HorsPeriode, {}},
};

} // namespace

void TXiPeriodeNotation::Vider() {
    TXiPeriodeNotation_Base::Vider();
    FProtegees = TypeEnsembleCardinal();
    FOfficielles = TypeEnsembleCardinal();
    FSlots.fill(0);
}

void TXiPeriodeNotation::TrouverOuCreerPeriodesPredefinies(bool ARechercheSeule) {
    uint32_t slot = 0;
    for (const TPeriodePredefinie& p : PeriodesPredefinies) {
        TypePeriodeNotation modele;
        RemplirArticleDefaut(modele);
        modele.Libelle = p.Libelle;
        modele.Abreviation = p.Abreviation;
        modele.InfosPeriodeNotation = p.Infos;
        const uint32_t numero =
            TrouverOuCreerParOrigine(*this, IndexOrigine, IndexLibelle, modele, p.Origine, ARechercheSeule);
        if (p.Origine > OCPN_Pre_Annuelle) continue;
        if (numero != 0) {
            AjouterPeriodeProtegee(numero);
            AjouterPeriodeOfficielle(numero);
        }
        SetPeriodeOfficielle(numero, slot++);
    }
}

uint32_t TXiPeriodeNotation::ChercherParLibelle(const String& ALibelle) {
    TypePeriodeNotation cle{};
    cle.Libelle = ALibelle;
    return IndexLibelle->Chercher(cle);
}

uint32_t TXiPeriodeNotation::PeriodeDOrigine(TypeOrigineCreationPeriodeNotation AOrigine) {
    return AOrigine == OCPN_Utilisateur ? 0 : ChercherParOrigine(IndexOrigine, AOrigine);
}

void TXiPeriodeNotation::SetPeriodeOfficielle(uint32_t ANumero, uint32_t AIndice) {
    if (AIndice < NombrePeriodesOfficielles) FSlots[AIndice] = ANumero;
}

uint32_t TXiPeriodeNotation::GetPeriodeOfficielle(uint32_t AIndice) const {
    return AIndice < NombrePeriodesOfficielles ? FSlots[AIndice] : 0;
}

uint32_t TXiPeriodeNotation::IndicePeriodeOfficielle(uint32_t ANumero) const {
    if (!Existe(ANumero)) return NombrePeriodesOfficielles;
    for (uint32_t i = 0; i < NombrePeriodesOfficielles; ++i)
        if (FSlots[i] == ANumero) return i;
    return NombrePeriodesOfficielles;
}

std::vector<uint32_t>
TXiPeriodeNotation::PeriodesOfficiellesDIndices(const std::vector<uint32_t>& AIndices) const {
    std::vector<uint32_t> periodes;
    periodes.reserve(AIndices.size());
    for (uint32_t indice : AIndices) periodes.push_back(GetPeriodeOfficielle(indice));
    return periodes;
}

TypeGenrePeriodeNotation TXiPeriodeNotation::GenrePeriode(uint32_t ANumero) const {
    TArticle<TypePeriodeNotation>* article;
    if (ANumero == 0 || !TryGetArticle(ANumero, article) || !FOfficielles.Contains(ANumero))
        return pnAnnuelle;
    const TypePeriodeDeNotation& infos = article->Contenu().InfosPeriodeNotation;
    switch (infos.GenreNotation) {
    case TypeGenreNotation::Trimestrielle:
        if (infos.NotationTrimestrielle == Trimestre1) return pnTrimestre1;
        return infos.NotationTrimestrielle == Trimestre2 ? pnTrimestre2 : pnTrimestre3;
    case TypeGenreNotation::Semestrielle:
        return infos.NotationSemestrielle == Semestre2 ? pnSemestre2 : pnSemestre1;
    default:
        return pnAnnuelle;
    }
}

TypeGenreNotation TXiPeriodeNotation::GenreNotationDePeriode(uint32_t ANumero) const {
    TArticle<TypePeriodeNotation>* article;
    return TryGetArticle(ANumero, article) ? article->Contenu().InfosPeriodeNotation.GenreNotation
                                           : TypeGenreNotation::Aucun;
}

std::vector<uint32_t> TXiPeriodeNotation::PeriodesOfficiellesDuGenre(TypeGenreNotation AGenre) const {
    TypeEnsembleCardinal periodes;
    for (uint32_t numero : FSlots)
        if (numero != 0 && Existe(numero) && GenreNotationDePeriode(numero) == AGenre) periodes.Add(numero);
    return periodes.Items();
}

std::vector<uint32_t> TXiPeriodeNotation::PeriodesNonOfficielles() const {
    std::vector<uint32_t> periodes;
    for (TParcoursIndex<TypePeriodeNotation> p = GetEnumerator(); p.Suivant();) {
        const TypeOrigineCreationPeriodeNotation origine = p.Article().OrigineCreation;
        if (origine == OCPN_Utilisateur || origine >= OCPN_Expl_BacBlanc) periodes.push_back(p.Numero());
    }
    return periodes;
}

uint32_t TXiPeriodeNotation::PremierePeriodeOfficielleDuGenre(TypeGenreNotation AGenre) const {
    switch (AGenre) {
    case TypeGenreNotation::Semestrielle:
        return GetPeriodeOfficielle(PremierSemestre);
    case TypeGenreNotation::Annuelle:
        return GetPeriodeOfficielle(PeriodeContinue);
    default:
        return GetPeriodeOfficielle(PremierTrimestre);
    }
}

void TXiPeriodeNotation::PeriodeDeReference(uint32_t& APeriode) const {
    if (APeriode == 0 || EstPeriodeOfficielle(APeriode)) APeriode = GetPeriodeOfficielle(PremierTrimestre);
}

TDateTime TXiPeriodeNotation::FinOfficielle(TypePeriodeNotationOfficielle APeriode) const {
    return FAnnee ? FAnnee->GetDateFinPeriodeNotation(APeriode) : TDateTime();
}

TDateTime TXiPeriodeNotation::DateDebutEffective(uint32_t ANumero) const {
    TArticle<TypePeriodeNotation>* article;
    if (!TryGetArticle(ANumero, article)) return 0;
    const TypePeriodeNotation& p = article->Contenu();
    switch (p.OrigineCreation) {
    case OCPN_Pre_Trimestre1:
    case OCPN_Pre_Semestre1:
    case OCPN_Pre_Annuelle:
        return FAnnee ? FAnnee->PremiereDate() : TDateTime();
    case OCPN_Pre_Trimestre2:
        return FinOfficielle(PremierTrimestre);
    case OCPN_Pre_Trimestre3:
        return FinOfficielle(SecondTrimestre);
    case OCPN_Pre_Semestre2:
        return FinOfficielle(PremierSemestre);
    default:
        return p.DateDebut;
    }
}

TDateTime TXiPeriodeNotation::DateFinEffective(uint32_t ANumero) const {
    TArticle<TypePeriodeNotation>* article;
    if (!TryGetArticle(ANumero, article)) return 0;
    const TypePeriodeNotation& p = article->Contenu();
    switch (p.OrigineCreation) {
    case OCPN_Pre_Trimestre1:
        return FinOfficielle(PremierTrimestre) - 1.0;
    case OCPN_Pre_Trimestre2:
        return FinOfficielle(SecondTrimestre) - 1.0;
    case OCPN_Pre_Semestre1:
        return FinOfficielle(PremierSemestre) - 1.0;
    case OCPN_Pre_Trimestre3:
        return FinOfficielle(TroisiemeTrimestre);
    case OCPN_Pre_Semestre2:
        return FinOfficielle(SecondSemestre);
    case OCPN_Pre_Annuelle:
        return FinOfficielle(PeriodeContinue);
    default:
        return p.DateFin;
    }
}

TypeBornesPeriode TXiPeriodeNotation::BornesPeriode(uint8_t AGenre, uint32_t APeriode, TDateTime ADebut,
                                                    TDateTime AFin) {
    TypeBornesPeriode bornes{};
    bornes.Genre = AGenre;
    const TDateTime debutAnnee = FAnnee ? FAnnee->PremiereDate() : TDateTime();
    const TDateTime finAnnee = FAnnee ? FAnnee->DerniereDate() : TDateTime();
    switch (AGenre) {
    case 0:
    case 1:
        bornes.DateDebut = debutAnnee;
        bornes.DateFin = finAnnee;
        return bornes;
    case 3:
        bornes.DateDebut = ADebut;
        bornes.DateFin = AFin;
        return bornes;
    case 2:
    case 4:
        break;
    default:
        return bornes;
    }
    bornes.Genre = 1;
    bornes.DateDebut = debutAnnee;
    bornes.DateFin = finAnnee;
    TArticle<TypePeriodeNotation>* article;
    if (!TryGetArticle(APeriode, article)) return bornes;
    const TypePeriodeNotation& p = article->Contenu();
    bornes.InfosPeriodeNotation = p.InfosPeriodeNotation;
    bornes.NumeroPeriodeNotation = APeriode;
    if (EstModifiable(APeriode)) {
        bornes.Genre = 4;
        if (p.DateDebut > 0) bornes.DateDebut = p.DateDebut;
        if (p.DateFin > 0) bornes.DateFin = p.DateFin;
        return bornes;
    }
    bornes.Genre = 2;
    const TypePeriodeDeNotation& infos = p.InfosPeriodeNotation;
    if (infos.GenreNotation == TypeGenreNotation::Trimestrielle) {
        switch (infos.NotationTrimestrielle) {
        case Trimestre1:
            bornes.DateFin = FinOfficielle(PremierTrimestre) - 1.0;
            break;
        case Trimestre2:
            bornes.DateDebut = FinOfficielle(PremierTrimestre);
            bornes.DateFin = FinOfficielle(SecondTrimestre) - 1.0;
            break;
        default:
            bornes.DateDebut = FinOfficielle(SecondTrimestre);
            bornes.DateFin = FinOfficielle(TroisiemeTrimestre);
            break;
        }
    } else if (infos.GenreNotation == TypeGenreNotation::Semestrielle) {
        if (infos.NotationSemestrielle == Semestre2)
            bornes.DateDebut = FinOfficielle(PremierSemestre);
        else
            bornes.DateFin = FinOfficielle(PremierSemestre) - 1.0;
    }
    return bornes;
}
