#include "tables/common/ResultatOperationTableau.h"

#include "data/persistence/NetBase.h"
#include "data/persistence/NetXi.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/ContexteSerialisation.h"
#include "foundation/serialisation/Erreur.h"

TLX_CLASS_IMPL(TResultatOperationTableau)

namespace {
// The unit's initialisation: results read before this process has written one.
struct TInitialisationResultatOperationTableau {
    TInitialisationResultatOperationTableau() {
        TResultatOperationTableau::ClassInfo.DeclarerMetaInfoClasse();
    }
} g_initialisationResultatOperationTableau;

// The in-memory table of the stored table of that name, in the stored base that the
// formatter's context names; an unknown name raises.
TXiClientServeur_* TableStockee(IFormatter* AFormateur, const String& ANom) {
    TObject* base = nullptr;
    if (ComPtr<IContexteSerialisation> contexte = AFormateur->GetContexte()) {
        try {
            base = contexte->GetObjet(TNetBase::SNomContexte);
        } catch (const EListError&) {
        }
    }
    auto blocs = SupportsObjet<INetDonneesParNom>(base);
    auto* netXi = dynamic_cast<TNetXi*>(blocs ? blocs->GetNetDonneeParNom(ANom) : nullptr);
    if (!netXi || !netXi->Table())
        throw EReadError(Format(resultat_operation_tableau_messages::STableInconnue, ANom));
    return netXi->Table();
}
} // namespace

bool TResultatOperationTableau::EstAnnulation() {
    if (FNombreReussites != 0 || FNumerosAnnules.Count() == 0) return false;
    for (uint32_t numero : FNumerosEnErreur)
        if (!FNumerosAnnules.Contains(numero)) return false;
    return true;
}

bool TResultatOperationTableau::AjouterException(Exception* E, uint32_t ANumero, bool AContinuer) {
    ComPtr<IResultat> resultat;
    if (auto* avecResultat = dynamic_cast<IExceptionAvecResultat*>(E)) avecResultat->GetResultat(resultat);
    if (!resultat) resultat = ComPtr<IResultat>(new TErreur(E ? E->Message() : String()));
    AjouterResultatElement(resultat.get(), ANumero, AContinuer);
    return true;
}

bool TResultatOperationTableau::AjouterResultatElement(IResultat* AResultat, uint32_t ANumero,
                                                       bool AContinuer) {
    if (!AResultat) {
        AjouterReussite();
        return true;
    }
    if (ObjetDe(AResultat) != this) TResultat::AjouterResultat(AResultat);
    const bool erreur = AResultat->EstErreur();
    const bool annule = AResultat->EstAnnulation();
    if (!erreur && !annule) {
        AjouterReussite();
        return true;
    }
    if (annule) AjouterAnnulation(ANumero);
    if (erreur) {
        AjouterErreur(ANumero);
        if (!AContinuer) Declencher();
    }
    return false;
}

bool TResultatOperationTableau::GetResultat(ComPtr<IResultat>& AResultat,
                                            TypeOptionOperationTableau AOption) {
    if (AOption == OOT_ContinuerSiErreurRetourSucces || NombreResultats() > 0) {
        AResultat = ComPtr<IResultat>(static_cast<IResultat*>(this));
        return true;
    }
    AResultat = nullptr;
    return false;
}

void TResultatOperationTableau::NumerosEnErreur(std::vector<uint32_t>& ANumeros) {
    ANumeros = FNumerosEnErreur.Items();
}

void TResultatOperationTableau::NumerosAnnules(std::vector<uint32_t>& ANumeros) {
    ANumeros = FNumerosAnnules.Items();
}

void TResultatOperationTableau::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TResultat::Serialiser(AFormateur, AFormat);
    String nom;
    if (FTable) {
        ComPtr<IPersistanceXi> persistance;
        FTable->GetGestionnaireOperations(persistance);
        if (persistance) nom = persistance->GetNom();
    }
    AFormateur->WriteString(nom);
    AFormateur->WriteInteger(FNombreReussites);
    EcrireIdents(AFormateur, FNumerosEnErreur);
    EcrireIdents(AFormateur, FNumerosAnnules);
}

void TResultatOperationTableau::EcrireIdents(IFormatter* AFormateur, const TypeListeCardinal& ANumeros) {
    if (!FTable && ANumeros.Count() > 0) throw EWriteError(resultat_operation_tableau_messages::SSansTable);
    AFormateur->WriteInteger(ANumeros.Count());
    for (uint32_t numero : ANumeros)
        AFormateur->WriteCardinal(FSansControleExistence ? FTable->IdentDeNumero(numero)
                                                         : FTable->IdentDeNumeroVerifie(numero));
}

void TResultatOperationTableau::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TResultat::Deserialiser(AFormateur, AFormat);
    String nom;
    AFormateur->ReadString(nom);
    FTable = nom.empty() ? nullptr : TableStockee(AFormateur, nom);
    AFormateur->ReadInteger(FNombreReussites);
    LireNumeros(AFormateur, FNumerosEnErreur);
    LireNumeros(AFormateur, FNumerosAnnules);
}

void TResultatOperationTableau::LireNumeros(IFormatter* AFormateur, TypeListeCardinal& ANumeros) {
    int32_t nombre = 0;
    AFormateur->ReadInteger(nombre);
    // Four bytes per ident must remain: a damaged count allocates nothing.
    TStream* flux = AFormateur->GetStream();
    if (nombre < 0 || (flux && int64_t(nombre) * 4 > flux->Size() - flux->Position()))
        throw EReadError(rtl_messages::SReadError);
    if (nombre > 0 && !FTable) throw EReadError(resultat_operation_tableau_messages::SSansTable);
    ANumeros.Clear();
    for (int32_t i = 0; i < nombre; ++i) {
        uint32_t ident = 0;
        AFormateur->ReadCardinal(ident);
        ANumeros.Append(FTable->NumeroDeIdentVerifie(ident));
    }
}

void NumerosEnErreurDeResultat(IInterface* AResultat, std::vector<uint32_t>& ANumeros) {
    ANumeros.clear();
    if (auto tableau = Supports<IResultatOperationTableau>(AResultat)) tableau->NumerosEnErreur(ANumeros);
}
