#include "exchange/nationalimport/ArticlesDbSconetBEETlx.h"

#include "exchange/importdb/Index.h"
#include "exchange/nationalbuild/RecuperationGEP.h"
#include "exchange/nationalimport/BaseDbXMLSconetTlx.h"
#include "exchange/nationalxml/ConversionBaseDbXML.h"

TLX_CLASS_IMPL(TArticleDbSconetBEECommunUAJTlx)
TLX_CLASS_IMPL(TArticleDbSconetBEENomencMatiereTlx)
TLX_CLASS_IMPL(TArticleDbSconetBEENomencSituationEmploiTlx)
TLX_CLASS_IMPL(TArticleDbSconetBEENomencProfessionTlx)
TLX_CLASS_IMPL(TArticleDbSconetBEENomencProvenanceTlx)
TLX_CLASS_IMPL(TArticleDbSconetBEENomencStatutEleveTlx)
TLX_CLASS_IMPL(TArticleDbSconetBEENomencMotifSortieTlx)
TLX_CLASS_IMPL(TArticleDbSconetBEENomencPCSSituationTlx)
TLX_CLASS_IMPL(TArticleDbSconetBEENomencLienParenteTlx)
TLX_CLASS_IMPL(TArticleDbSconetBEENomencContratTlx)
TLX_CLASS_IMPL(TArticleDbSconetBEENomencMEFTlx)
TLX_CLASS_IMPL(TArticleDbSconetBEENomencProgrammeTlx)
TLX_CLASS_IMPL(TArticleDbSconetBEEStructDivisionTlx)
TLX_CLASS_IMPL(TArticleDbSconetBEEStructMEFAppartenanceTlx)
TLX_CLASS_IMPL(TArticleDbSconetBEEStructGroupeTlx)
TLX_CLASS_IMPL(TArticleDbSconetBEEStructDivisionsAppartenanceTlx)
TLX_CLASS_IMPL(TArticleDbSconetBEESynchroGeoPaysNationalite)
TLX_CLASS_IMPL(TArticleDbSconetBEEGeoDepartementTlx)
TLX_CLASS_IMPL(TArticleDbSconetBEESynchroGeoCommune)
TLX_CLASS_IMPL(TArticleDbSconetBEEEleveEleveTlx)
TLX_CLASS_IMPL(TArticleDbSconetBEEEleveEleveTlxSynchro)
TLX_CLASS_IMPL(TArticleDbSconetBEEEleveStructuresTlx)
TLX_CLASS_IMPL(TArticleDbSconetBEEEleveOptionEleveTlx)
TLX_CLASS_IMPL(TArticleDbSconetBEEEleveScolariteAnDernierTlx)
TLX_CLASS_IMPL(TArticleDbSconetBEERespResponsableEleveTlx)
TLX_CLASS_IMPL(TArticleDbSconetBEEPersonneTlxSynchro)

namespace articles_sconet_tlx {

TBaseDbXMLSconetTlx* Import(TArticleDbXML* AArticle) {
    return dynamic_cast<TBaseDbXMLSconetTlx*>(AArticle->Base);
}

// The base article a referenced record was transferred to; 0 for none.
template <class C>
uint32_t Numero(C* AArticle) {
    return AArticle ? AArticle->GetNumeroArticleTableXi() : 0;
}

// The record keeps the base article it became, written back to its table.
void Enregistrer(TArticleDbXML* AArticle, uint32_t ANumero) {
    AArticle->SetNumeroArticleTableXi(ANumero);
    ComPtr<IErreur> erreur;
    AArticle->Modifier(nullptr, erreur);
}

// Recorded when made, else the record's failure.
void Conclure(TArticleDbXML* AArticle, uint32_t ANumero, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (ANumero == 0)
        AArticle->ErreurTransfert(AErreur);
    else
        Enregistrer(AArticle, ANumero);
}

template <class C>
TypeLibellesSconet Libelles(C* A, const String& ACode) {
    return {ACode, A->GetLibelleCourt(), A->GetLibelleLong()};
}

// The pupil a dependent record names was set aside.
bool EleveEcarte(TArticleDbXML* AArticle, TArticleDbSconetBEEEleveEleve* AEleve) {
    TBaseDbXMLSconetTlx* import = Import(AArticle);
    return import && AEleve && import->EleveEcarte(AEleve);
}

TypeAdresseSconet Adresse(TArticleDbSconetBEEEleveAdresse* A) {
    TypeAdresseSconet r;
    r.Lignes[0] = A->GetLigne1Adresse();
    r.Lignes[1] = A->GetLigne2Adresse();
    r.Lignes[2] = A->GetLigne3Adresse();
    r.Lignes[3] = A->GetLigne4Adresse();
    r.CodePostal = A->GetCodePostal();
    r.CommuneEtrangere = A->GetCommuneEtrangere();
    r.CodePays = A->GetCodePays();
    r.CodeCommuneInsee = A->GetCodeCommuneInsee();
    r.LLPays = A->GetLLPays();
    r.CodeDepartement = A->GetCodeDepartement();
    r.LibellePostal = A->GetLibellePostal();
    return r;
}

TypeAdresseSconet Adresse(TArticleDbSconetBEERespAdresse* A) {
    TypeAdresseSconet r;
    r.Lignes[0] = A->GetLigne1Adresse();
    r.Lignes[1] = A->GetLigne2Adresse();
    r.Lignes[2] = A->GetLigne3Adresse();
    r.Lignes[3] = A->GetLigne4Adresse();
    r.CodePostal = A->GetCodePostal();
    r.CommuneEtrangere = A->GetCommuneEtrangere();
    r.CodePays = A->GetCodePays();
    r.CodeCommuneInsee = A->GetCodeCommuneInsee();
    r.LLPays = A->GetLLPays();
    r.CodeDepartement = A->GetCodeDepartement();
    r.LibellePostal = A->GetLibellePostal();
    return r;
}

std::optional<TypePaysSconet> Pays(TArticleDbSconetBEEGeoPaysNationalite* A) {
    if (!A) return std::nullopt;
    return TypePaysSconet{A->GetLibelleLong(), A->GetCodePays()};
}

TypeEleveSconet Eleve(TArticleDbSconetBEEEleveEleve* A) {
    TypeEleveSconet e;
    e.Nom = A->GetNom();
    e.Prenom = A->GetPrenom();
    e.Prenom2 = A->GetPrenom2();
    e.Prenom3 = A->GetPrenom3();
    e.IdNational = A->GetIdNational();
    e.IdEleveEtab = A->GetIdEleveEtab();
    e.IdPrv = TConversionBaseDbXML::ConvertirEnEntier(A->GetIdPrv());
    e.EleveId = TConversionBaseDbXML::ConvertirEnEntier(A->GetEleveId());
    e.DateNaiss = A->GetDateNaiss();
    e.CodeSexe = A->GetCodeSexe();
    if (TArticleDbSconetBEEGeoCommune* commune = A->GetCommuneNaiss()) {
        e.VilleNaissance = commune->GetLibelleLong();
        e.CodeCommuneNaiss = commune->GetCodeCommuneInsee();
    } else {
        e.VilleNaissance = A->GetVilleNaissance();
    }
    if (TArticleDbSconetBEEGeoDepartement* departement = A->GetDepartementNaiss())
        e.DepartementNaiss = departement->GetCodeDepartementInsee();
    e.PaysNat = Pays(A->GetPaysNat());
    e.Pays = Pays(A->GetPays());
    e.Doublement = A->GetDoublement();
    e.MEF = Numero(A->GetMEF());
    if (TArticleDbSconetBEENomencRegime* regime = A->GetRegime())
        e.Regime = TypeLibellesSconet{regime->GetCodeRegime(), regime->GetLibelleCourt(), regime->GetLibelleLong()};
    e.Provenance = Numero(A->GetProvenance());
    e.MotifSortie = Numero(A->GetMotifSortie());
    e.AdhesionTransport = A->GetAdhesionTransport();
    e.DateEntree = A->GetDateEntree();
    e.DateSortie = A->GetDateSortie();
    e.DateModification = A->GetDateModification();
    e.TelPortable = A->GetTelPortable();
    e.AccepteSMS = A->GetAccepteSMS();
    e.Mel = A->GetMel();
    if (TArticleDbSconetBEEEleveAdresse* adresse = A->GetAdresse()) e.Adresse = Adresse(adresse);
    return e;
}

TypePersonneSconet Personne(TArticleDbSconetBEERespPersonne* A) {
    TypePersonneSconet p;
    p.Nom = A->GetNom();
    p.Prenom = A->GetPrenom();
    p.IdPrv = TConversionBaseDbXML::ConvertirEnEntier(A->GetIdPrv());
    p.PersonneId = TConversionBaseDbXML::ConvertirEnEntier(A->GetPersonneId());
    p.LCCivilite = A->GetLCCivilite();
    p.LLCivilite = A->GetLLCivilite();
    p.Mel = A->GetMel();
    p.TelPersonnel = A->GetTelPersonnel();
    p.TelPortable = A->GetTelPortable();
    p.TelProfessionnel = A->GetTelProfessionnel();
    p.AccepteSMS = A->GetAccepteSMS();
    p.CommunicationAdresse = A->GetCommunicationAdresse();
    p.Profession = Numero(A->GetProfession());
    if (TArticleDbSconetBEERespAdresse* adresse = A->GetAdresse()) p.Adresse = Adresse(adresse);
    return p;
}

// The pupil records already transferred to that mirror pupil, found by the table's key on the
// base article number.
std::vector<TypeReferenceArticle> TransferesVers(TArticleDbXML* AArticle, uint32_t ANumero) {
    std::vector<TypeReferenceArticle> trouves;
    auto* table = dynamic_cast<TTable*>(AArticle->GetTable());
    if (!table) return trouves;
    // Pending writes are merged by the search.
    const int32_t numeroIndex = table->GetNumeroIndexParNom(u"NumeroArticleTableXi");
    TIndex* index = numeroIndex == IndiceArticleNul ? nullptr : table->IndexNumero(numeroIndex);
    if (!index) return trouves;
    int32_t position = 0;
    if (index->ChercherPositionCle(&ANumero, position) != rrExact) return trouves;
    for (;; ++position) {
        const int32_t indice = index->IndiceALaPosition(position);
        if (indice == IndiceArticleNul) break;
        TArticle* article = table->ArticleEn(indice);
        auto* eleve = dynamic_cast<TArticleDbXML*>(article);
        if (!eleve || eleve->GetNumeroArticleTableXi() != ANumero) break;
        trouves.push_back({indice, table});
    }
    return trouves;
}

} // namespace articles_sconet_tlx

using namespace articles_sconet_tlx;

// Nomenclatures, structures, geography --------------------------------------------------------

void TArticleDbSconetBEECommunUAJTlx::Transferer(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    TBaseDbXMLSconetTlx* import = Import(this);
    if (!import || import->EtablissementATraiter() == 0) return;
    TypeUAJSconet uaj;
    uaj.DenomPrinc = GetDenomPrinc();
    uaj.Lignes[0] = GetLigne1Adresse();
    uaj.Lignes[1] = GetLigne2Adresse();
    uaj.Lignes[2] = GetLigne3Adresse();
    uaj.Lignes[3] = GetLigne4Adresse();
    uaj.CodePostal = GetCodePostal();
    if (TArticleDbSconetBEEGeoCommune* commune = GetCommuneInsee()) uaj.LibelleCommune = commune->GetLibelleLong();
    uaj.Telephone = GetTelephone();
    import->Miroir()->TransfererUAJ(import->EtablissementATraiter(), uaj);
    import->AjouterEtablissementTraite(import->EtablissementATraiter());
}

void TArticleDbSconetBEENomencMatiereTlx::Transferer(ComPtr<IErreurStatut>& AErreur) {
    TBaseDbXMLSconetTlx* import = Import(this);
    const uint32_t n = import ? import->Miroir()->TransfererMatiere(
                                    import->EtablissementATraiter(),
                                    {GetCodeMatiere(), GetCodeGestion(), GetLibelleCourt(), GetLibelleLong()})
                              : 0;
    Conclure(this, n, AErreur);
}

#define TLX_LISTE_SCONET_TLX_(Classe, Liste, Code)                                                           \
    void Classe::Transferer(ComPtr<IErreurStatut>& AErreur) {                                                \
        TBaseDbXMLSconetTlx* import = Import(this);                                                          \
        Conclure(this, import ? import->Miroir()->TransfererListe(Liste, Libelles(this, Code())) : 0, AErreur); \
    }
TLX_LISTE_SCONET_TLX_(TArticleDbSconetBEENomencSituationEmploiTlx, LS_Situation, GetCodeSituation)
TLX_LISTE_SCONET_TLX_(TArticleDbSconetBEENomencProfessionTlx, LS_Profession, GetCodeProfession)
TLX_LISTE_SCONET_TLX_(TArticleDbSconetBEENomencProvenanceTlx, LS_Provenance, GetCodeProvenance)
TLX_LISTE_SCONET_TLX_(TArticleDbSconetBEENomencStatutEleveTlx, LS_StatutEleve, GetCodeStatut)
TLX_LISTE_SCONET_TLX_(TArticleDbSconetBEENomencMotifSortieTlx, LS_MotifDeSortie, GetCodeMotifSortie)
TLX_LISTE_SCONET_TLX_(TArticleDbSconetBEENomencLienParenteTlx, LS_LienParente, GetCodeParente)
#undef TLX_LISTE_SCONET_TLX_

void TArticleDbSconetBEENomencContratTlx::Transferer(ComPtr<IErreurStatut>& AErreur) {
    TBaseDbXMLSconetTlx* import = Import(this);
    Conclure(this, import ? import->Miroir()->TransfererContrat(Libelles(this, GetCodeContrat())) : 0, AErreur);
}

void TArticleDbSconetBEENomencPCSSituationTlx::Transferer(ComPtr<IErreurStatut>& AErreur) {
    TBaseDbXMLSconetTlx* import = Import(this);
    Conclure(this,
             import ? import->Miroir()->TransfererProfessionSituation(Numero(GetProfession()), Numero(GetSituation()))
                    : 0,
             AErreur);
}

void TArticleDbSconetBEENomencMEFTlx::Transferer(ComPtr<IErreurStatut>& AErreur) {
    TBaseDbXMLSconetTlx* import = Import(this);
    Conclure(this,
             import ? import->Miroir()->TransfererMEF(
                          {GetCodeMEF(), GetFormation(), GetSpecialite(), GetLibelleEdition(), GetLibelleLong()})
                    : 0,
             AErreur);
}

void TArticleDbSconetBEENomencProgrammeTlx::Transferer(ComPtr<IErreurStatut>& AErreur) {
    TBaseDbXMLSconetTlx* import = Import(this);
    Conclure(this,
             import ? import->Miroir()->TransfererProgramme(
                          {Numero(GetMatiere()), Numero(GetMEF()), GetHoraire(), GetCodeModaliteElection()})
                    : 0,
             AErreur);
}

void TArticleDbSconetBEEStructDivisionTlx::Transferer(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    TBaseDbXMLSconetTlx* import = Import(this);
    if (!import) return ErreurTransfert(AErreur);
    uint32_t etablissement = 0;
    const uint32_t division =
        import->Miroir()->TransfererDivision({GetCodeStructure(), Numero(GetContrat()), GetCodeRNE()}, etablissement);
    // A division of an establishment the base does not have is no error.
    if (etablissement == 0) return;
    import->AjouterEtablissementTraite(etablissement);
    Conclure(this, division, AErreur);
}

void TArticleDbSconetBEEStructMEFAppartenanceTlx::Transferer(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (GetEstGroupe()) return;
    TBaseDbXMLSconetTlx* import = Import(this);
    if (!import || !import->Miroir()->TransfererDivisionMEF(Numero(GetStructure()), Numero(GetMEF())))
        ErreurTransfert(AErreur);
}

void TArticleDbSconetBEEStructGroupeTlx::Transferer(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    TBaseDbXMLSconetTlx* import = Import(this);
    if (!import) return ErreurTransfert(AErreur);
    uint32_t etablissement = 0;
    const uint32_t groupe =
        import->Miroir()->TransfererGroupe({GetCodeStructure(), Numero(GetContrat()), GetCodeRNE()}, etablissement);
    if (etablissement == 0) return;
    import->AjouterEtablissementTraite(etablissement);
    Conclure(this, groupe, AErreur);
}

void TArticleDbSconetBEEStructDivisionsAppartenanceTlx::Transferer(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    TBaseDbXMLSconetTlx* import = Import(this);
    const uint32_t division = Numero(GetStructure()), groupe = Numero(GetGroupe());
    if (!import || division == 0 || groupe == 0 || !import->Miroir()->TransfererPartie(division, groupe))
        ErreurTransfert(AErreur);
}

void TArticleDbSconetBEESynchroGeoPaysNationalite::Transferer(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    TBaseDbXMLSconetTlx* import = Import(this);
    if (import && import->Mode == 1) import->Miroir()->SynchroniserPays({GetLibelleLong(), GetCodePays()});
}

void TArticleDbSconetBEEGeoDepartementTlx::Transferer(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    TBaseDbXMLSconetTlx* import = Import(this);
    if (!import || GetCodeDepartementInsee().empty()) return;
    // A refusal of the department service is this record's failure: it must not leave the import.
    try {
        import->Miroir()->TransfererDepartement(GetCodeDepartementInsee(), GetLibelleLong());
    } catch (const std::exception&) {
        ErreurTransfert(AErreur);
    }
}

void TArticleDbSconetBEESynchroGeoCommune::Transferer(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    TBaseDbXMLSconetTlx* import = Import(this);
    if (import && import->Mode == 1 && !GetLibelleLong().empty())
        import->Miroir()->SynchroniserCommune(GetLibelleLong(), GetCodeDepartementInsee(), GetCodeCommuneInsee());
}

// Pupils and guardians ------------------------------------------------------------------------

void TArticleDbSconetBEEEleveEleveTlx::Transferer(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    TBaseDbXMLSconetTlx* import = Import(this);
    if (!import) return ErreurTransfert(AErreur);
    TCustomTable* table = GetTable();
    auto* stocke = table ? static_cast<TArticleDbSconetBEEEleveEleve*>(table->ArticleEn(GetNumero() - 1)) : nullptr;
    // A pupil gone before the first day of the base: set aside when only new pupils are imported
    // or the leavers are to be ignored.
    const TypeModesRecuperationGEP mode = RecuperationGEP().Mode;
    const double sortie = double(GetDateSortie());
    if (sortie != 0 && sortie <= double(import->PremierJourAnnee()) && import->Mode == 0 &&
        (!mode.Contains(MRG_MettreAJourEleves) || import->IgnorerSortis)) {
        import->AjouterEleveEcarte(stocke);
        return;
    }
    const uint32_t eleve =
        import->Miroir()->TransfererEleve(Eleve(this), import->EtablissementATraiter(),
                                          import->FichierPresent(&TFichierXMLSconetResponsable::ClassInfo));
    if (eleve == 0) {
        import->AjouterEleveEnErreur(stocke);
        return ErreurTransfert(AErreur);
    }
    // An earlier record of the same pupil gives way to this one (not recorded yet, it is not
    // among those found). A record repeated under the same identifier is not set aside: the
    // file's structures, options and guardians name the pupil by that identifier and were tied
    // to its first record, so setting it aside would drop them all from the pupil.
    for (const TypeReferenceArticle& r : TransferesVers(this, eleve))
        if (auto* autre = dynamic_cast<TArticleDbSconetBEEEleveEleve*>(table->ArticleEn(r.IndiceArticle));
            autre && autre != stocke && (autre->GetEleveId().empty() || autre->GetEleveId() != GetEleveId()))
            import->AjouterEleveEcarte(autre);
    Enregistrer(this, eleve);
}

void TArticleDbSconetBEEEleveEleveTlxSynchro::Transferer(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (TBaseDbXMLSconetTlx* import = Import(this)) import->Miroir()->SynchroniserEleve(Eleve(this));
}

void TArticleDbSconetBEEEleveStructuresTlx::Transferer(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    TArticleDbSconetBEEEleveEleve* eleve = GetEleve();
    if (EleveEcarte(this, eleve)) return;
    TBaseDbXMLSconetTlx* import = Import(this);
    bool fait = false;
    if (import && eleve) {
        const bool groupe = GetTypeStructure() == u"G";
        ComPtr<IErreurStatut> introuvable;
        TClasseArticle classe = groupe ? &TArticleDbSconetBEEStructGroupe::ClassInfo
                                       : &TArticleDbSconetBEEStructDivision::ClassInfo;
        if (TArticleDbXML* structure =
                TConversionBaseDbXML::GetArticle(GetCodeStructure(), classe, introuvable, import, false)) {
            const uint32_t numero = structure->GetNumeroArticleTableXi();
            structure->Recycler();
            fait = groupe ? import->Miroir()->LierGroupeEleve(Numero(eleve), numero)
                          : import->Miroir()->ModifierDivisionEleve(Numero(eleve), numero);
        }
    }
    if (!fait) ErreurTransfert(AErreur);
}

void TArticleDbSconetBEEEleveOptionEleveTlx::Transferer(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    TArticleDbSconetBEEEleveEleve* eleve = GetEleve();
    if (EleveEcarte(this, eleve)) return;
    TBaseDbXMLSconetTlx* import = Import(this);
    // A rank that is no integer fails the record (it never stops the import).
    const int32_t rang = TConversionBaseDbXML::ConvertirEnEntier(GetNumOption());
    TArticleDbSconetBEENomencModaliteElection* modalite = GetModaliteElect();
    if (!import || !eleve || !GetMatiere() || rang < 0 || rang >= 13 ||
        !import->Miroir()->CreerOptionEleve(uint32_t(rang), Numero(eleve), Numero(GetMatiere()),
                                            modalite ? modalite->GetCodeModaliteElect() : String()))
        ErreurTransfert(AErreur);
}

void TArticleDbSconetBEEEleveScolariteAnDernierTlx::Transferer(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    TArticleDbSconetBEEEleveEleve* eleve = GetEleve();
    if (EleveEcarte(this, eleve)) return;
    TBaseDbXMLSconetTlx* import = Import(this);
    if (!import || !eleve ||
        !import->Miroir()->ScolariteAnDernier(Numero(eleve), Numero(GetMEF()), GetCodeStructure()))
        ErreurTransfert(AErreur);
}

void TArticleDbSconetBEERespResponsableEleveTlx::Transferer(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    TArticleDbSconetBEEEleveEleve* eleve = GetEleve();
    if (GetRespLegal() == u"0" || EleveEcarte(this, eleve)) return;
    TBaseDbXMLSconetTlx* import = Import(this);
    TArticleDbSconetBEERespPersonne* personne = GetPersonne();
    // A link whose pupil or person the files do not give is not made, and says so.
    if (!import || !personne || Numero(eleve) == 0) return ErreurTransfert(AErreur);
    TypeResponsableEleveSconet lien;
    lien.Responsable = Numero(personne);
    lien.Personne = Personne(personne);
    lien.Eleve = Numero(eleve);
    TArticleDbSconetBEENomencLienParente* parente = GetParente();
    lien.Parente = Numero(parente);
    if (parente) lien.CodeParente = parente->GetCodeParente();
    lien.RespLegal = GetRespLegal();
    Conclure(this, import->Miroir()->TransfererResponsableEleve(lien), AErreur);
}

void TArticleDbSconetBEEPersonneTlxSynchro::Transferer(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (TBaseDbXMLSconetTlx* import = Import(this)) import->Miroir()->SynchroniserResponsable(Personne(this));
}
