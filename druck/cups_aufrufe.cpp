// SPDX-License-Identifier: GPL-3.0-or-later
// The print layer's calls of libcups, each handed on to the library loaded at the first print
// (druckbibliotheken.h). Their declarations are libcups's own, so a signature that differs from
// the library's does not compile.
#include "druckbibliotheken.h"

#include <cstdarg>
#include <cstdio>

namespace {

using C = Druckbibliotheken::Cups;
// A constant, because Weiter takes it as a template argument, together with the member that stands
// for the function to call.
constexpr auto Cups = &Druckbibliotheken::cups;

} // namespace

extern "C" {

// Defined with C linkage under libcups's own name, as are the functions below, so that ordinary
// calls such as those in auftragsanfragen.cpp bind to these at link time. The result is the new
// number of options, and the array may have moved: the caller has to keep both for the next call.
int cupsAddOption(const char* name, const char* value, int num_options, cups_option_t** options)
{
    return Weiter<Cups, &C::cupsAddOption>(name, value, num_options, options);
}
// To libcups a job_id of 0 means the current job and -1 all jobs, so the 0 that LegeAuftragAn
// leaves for an unknown number does not mean "no job" here.
ipp_status_t cupsCancelJob2(http_t* http, const char* name, int job_id, int purge)
{
    return Weiter<Cups, &C::cupsCancelJob2>(http, name, job_id, purge);
}
// Consumes the request even when it fails, which is why LegeAuftragAn releases its own hold on it;
// the answer belongs to the caller and may be null.
ipp_t* cupsDoRequest(http_t* http, ipp_t* request, const char* resource)
{
    return Weiter<Cups, &C::cupsDoRequest>(http, request, resource);
}
void cupsEncodeOptions2(ipp_t* ipp, int num_options, cups_option_t* options, ipp_tag_t group_tag)
{
    Weiter<Cups, &C::cupsEncodeOptions2>(ipp, num_options, options, group_tag);
}
http_encryption_t cupsEncryption(void) { return Weiter<Cups, &C::cupsEncryption>(); }
void cupsFreeDests(int num_dests, cups_dest_t* dests) { Weiter<Cups, &C::cupsFreeDests>(num_dests, dests); }
void cupsFreeJobs(int num_jobs, cups_job_t* jobs) { Weiter<Cups, &C::cupsFreeJobs>(num_jobs, jobs); }
void cupsFreeOptions(int num_options, cups_option_t* options) { Weiter<Cups, &C::cupsFreeOptions>(num_options, options); }
// A negative result means that the query failed, 0 that there are no such jobs; only the second
// tells anything about a job looked for.
int cupsGetJobs2(http_t* http, cups_job_t** jobs, const char* name, int myjobs, int whichjobs)
{
    return Weiter<Cups, &C::cupsGetJobs2>(http, jobs, name, myjobs, whichjobs);
}
// The destination is the caller's, to be given back with cupsFreeDests and a count of 1.
cups_dest_t* cupsGetNamedDest(http_t* http, const char* name, const char* instance)
{
    return Weiter<Cups, &C::cupsGetNamedDest>(http, name, instance);
}
// The result points into the option array, so it ends with cupsFreeOptions; null where the option
// is not set.
const char* cupsGetOption(const char* name, int num_options, cups_option_t* options)
{
    return Weiter<Cups, &C::cupsGetOption>(name, num_options, options);
}
ipp_t* cupsGetResponse(http_t* http, const char* resource) { return Weiter<Cups, &C::cupsGetResponse>(http, resource); }
// Kept for each thread and overwritten by its next request, so it has to be read on the thread
// that made the call, before another one.
ipp_status_t cupsLastError(void) { return Weiter<Cups, &C::cupsLastError>(); }
const char* cupsLastErrorString(void) { return Weiter<Cups, &C::cupsLastErrorString>(); }
http_status_t cupsSendRequest(http_t* http, ipp_t* request, const char* resource, size_t length)
{
    return Weiter<Cups, &C::cupsSendRequest>(http, request, resource, length);
}
const char* cupsServer(void) { return Weiter<Cups, &C::cupsServer>(); }
// Holds for the calling thread only; another thread that talks to the scheduler has to set its
// own.
void cupsSetPasswordCB2(cups_password_cb2_t cb, void* user_data) { Weiter<Cups, &C::cupsSetPasswordCB2>(cb, user_data); }
const char* cupsUser(void) { return Weiter<Cups, &C::cupsUser>(); }
http_status_t cupsWriteRequestData(http_t* http, const char* buffer, size_t length)
{
    return Weiter<Cups, &C::cupsWriteRequestData>(http, buffer, length);
}
http_uri_status_t httpAssembleURI(http_uri_coding_t encoding, char* uri, int urilen, const char* scheme,
                                  const char* username, const char* host, int port, const char* resource)
{
    return Weiter<Cups, &C::httpAssembleURI>(encoding, uri, urilen, scheme, username, host, port, resource);
}
// libcups has no form of it that takes a va_list; it formats the resource into a buffer of this
// size and assembles the URI with that, as here.
http_uri_status_t httpAssembleURIf(http_uri_coding_t encoding, char* uri, int urilen, const char* scheme,
                                   const char* username, const char* host, int port, const char* resourcef, ...)
{
    // Has to come before the formatting, since vsnprintf would read through a null resourcef.
    if (!uri || urilen < 1 || !scheme || port < 0 || !resourcef) {
        if (uri)
            *uri = '\0';
        return HTTP_URI_STATUS_BAD_ARGUMENTS;
    }
    char resource[1024];
    std::va_list argumente;
    va_start(argumente, resourcef);
    // The length is that of the whole text without its terminator, even where the buffer cut it
    // off: 1023 characters fit, 1024 do not. A shortened resource could name a different object,
    // so it is reported as an overflow instead of being used.
    const int laenge = std::vsnprintf(resource, sizeof resource, resourcef, argumente);
    va_end(argumente);
    if (laenge < 0 || static_cast<std::size_t>(laenge) >= sizeof resource) {
        *uri = '\0';
        return HTTP_URI_STATUS_OVERFLOW;
    }
    // Goes through the function above, so that both forms reach the library in the same way.
    return httpAssembleURI(encoding, uri, urilen, scheme, username, host, port, resource);
}
void httpClose(http_t* http) { Weiter<Cups, &C::httpClose>(http); }
// The variable behind cancel is looked at while connecting, so another thread can end the attempt
// by setting it; it has to live until the call returns. Null means no connection.
http_t* httpConnect2(const char* host, int port, http_addrlist_t* addrlist, int family, http_encryption_t encryption,
                     int blocking, int msec, int* cancel)
{
    return Weiter<Cups, &C::httpConnect2>(host, port, addrlist, family, encryption, blocking, msec, cancel);
}
int httpError(http_t* http) { return Weiter<Cups, &C::httpError>(http); }
// Reads and drops what is left of the current answer, which the next request on this connection
// would otherwise meet first.
void httpFlush(http_t* http) { Weiter<Cups, &C::httpFlush>(http); }
int httpGetFd(http_t* http) { return Weiter<Cups, &C::httpGetFd>(http); }
http_status_t httpGetStatus(http_t* http) { return Weiter<Cups, &C::httpGetStatus>(http); }
// 0 is the end of the data and a negative result an error, so the two need separate handling.
ssize_t httpRead2(http_t* http, char* buffer, size_t length) { return Weiter<Cups, &C::httpRead2>(http, buffer, length); }
http_uri_status_t httpSeparateURI(http_uri_coding_t decoding, const char* uri, char* scheme, int schemelen, char* username,
                                  int usernamelen, char* host, int hostlen, int* port, char* resource, int resourcelen)
{
    return Weiter<Cups, &C::httpSeparateURI>(decoding, uri, scheme, schemelen, username, usernamelen, host, hostlen, port,
                                             resource, resourcelen);
}
// The callback decides at each timeout: nonzero waits on, 0 gives up. It may run during any later
// call on the connection, so user_data has to last as long as the connection uses it.
void httpSetTimeout(http_t* http, double timeout, http_timeout_cb_t cb, void* user_data)
{
    Weiter<Cups, &C::httpSetTimeout>(http, timeout, cb, user_data);
}
http_status_t httpUpdate(http_t* http) { return Weiter<Cups, &C::httpUpdate>(http); }
// Attributes stay in the order they were added, so the operation group goes in before the job
// group, as in LegeAuftragAn.
ipp_attribute_t* ippAddBoolean(ipp_t* ipp, ipp_tag_t group, const char* name, char value)
{
    return Weiter<Cups, &C::ippAddBoolean>(ipp, group, name, value);
}
ipp_attribute_t* ippAddInteger(ipp_t* ipp, ipp_tag_t group, ipp_tag_t value_tag, const char* name, int value)
{
    return Weiter<Cups, &C::ippAddInteger>(ipp, group, value_tag, name, value);
}
// The message keeps its own copy of the value unless the tag carries IPP_TAG_CUPS_CONST; with that
// flag the string has to outlive the message.
ipp_attribute_t* ippAddString(ipp_t* ipp, ipp_tag_t group, ipp_tag_t value_tag, const char* name, const char* language,
                              const char* value)
{
    return Weiter<Cups, &C::ippAddString>(ipp, group, value_tag, name, language, value);
}
ipp_attribute_t* ippAddStrings(ipp_t* ipp, ipp_tag_t group, ipp_tag_t value_tag, const char* name, int num_values,
                               const char* language, const char* const* values)
{
    return Weiter<Cups, &C::ippAddStrings>(ipp, group, value_tag, name, num_values, language, values);
}
void ippDelete(ipp_t* ipp) { Weiter<Cups, &C::ippDelete>(ipp); }
const char* ippErrorString(ipp_status_t error) { return Weiter<Cups, &C::ippErrorString>(error); }
// The attribute is part of the message and ends with it, so values are read before ippDelete.
ipp_attribute_t* ippFindAttribute(ipp_t* ipp, const char* name, ipp_tag_t value_tag)
{
    return Weiter<Cups, &C::ippFindAttribute>(ipp, name, value_tag);
}
// The collection still belongs to its attribute and is not the caller's to delete.
ipp_t* ippGetCollection(ipp_attribute_t* attr, int element) { return Weiter<Cups, &C::ippGetCollection>(attr, element); }
int ippGetCount(ipp_attribute_t* attr) { return Weiter<Cups, &C::ippGetCount>(attr); }
// Also 0 where the attribute is no integer or has no such element, so 0 alone does not prove a
// value.
int ippGetInteger(ipp_attribute_t* attr, int element) { return Weiter<Cups, &C::ippGetInteger>(attr, element); }
// The lower bound is the result, the upper one goes out through the pointer.
int ippGetRange(ipp_attribute_t* attr, int element, int* upper) { return Weiter<Cups, &C::ippGetRange>(attr, element, upper); }
ipp_status_t ippGetStatusCode(ipp_t* ipp) { return Weiter<Cups, &C::ippGetStatusCode>(ipp); }
const char* ippGetString(ipp_attribute_t* attr, int element, const char** language)
{
    return Weiter<Cups, &C::ippGetString>(attr, element, language);
}
ipp_tag_t ippGetValueTag(ipp_attribute_t* attr) { return Weiter<Cups, &C::ippGetValueTag>(attr); }
size_t ippLength(ipp_t* ipp) { return Weiter<Cups, &C::ippLength>(ipp); }
ipp_t* ippNew(void) { return Weiter<Cups, &C::ippNew>(); }
// Already carries the charset and language attributes that lead an IPP request, which a message
// from ippNew lacks.
ipp_t* ippNewRequest(ipp_op_t op) { return Weiter<Cups, &C::ippNewRequest>(op); }
int ippPort(void) { return Weiter<Cups, &C::ippPort>(); }
// The callback supplies the bytes, so a message can come from any source; the result tells whether
// it is complete, unfinished or broken.
ipp_state_t ippReadIO(void* src, ipp_iocb_t cb, int blocking, ipp_t* parent, ipp_t* ipp)
{
    return Weiter<Cups, &C::ippReadIO>(src, cb, blocking, parent, ipp);
}
int ippSetVersion(ipp_t* ipp, int major, int minor) { return Weiter<Cups, &C::ippSetVersion>(ipp, major, minor); }
ipp_state_t ippWriteIO(void* dst, ipp_iocb_t cb, int blocking, ipp_t* parent, ipp_t* ipp)
{
    return Weiter<Cups, &C::ippWriteIO>(dst, cb, blocking, parent, ipp);
}
pwg_media_t* pwgMediaForLegacy(const char* legacy) { return Weiter<Cups, &C::pwgMediaForLegacy>(legacy); }
pwg_media_t* pwgMediaForPPD(const char* ppd) { return Weiter<Cups, &C::pwgMediaForPPD>(ppd); }
pwg_media_t* pwgMediaForPWG(const char* pwg) { return Weiter<Cups, &C::pwgMediaForPWG>(pwg); }
// Sizes are in hundredths of a millimetre, A4 being 21000 by 29700. The entry belongs to libcups,
// as with the lookups above: it is not freed, and one for a custom size may be overwritten by the
// thread's next lookup.
pwg_media_t* pwgMediaForSize(int width, int length) { return Weiter<Cups, &C::pwgMediaForSize>(width, length); }

} // extern "C"
