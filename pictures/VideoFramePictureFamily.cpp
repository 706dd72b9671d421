/*
 * Decodes the first video frame of an AVI file into an RGB QImage through FFmpeg. read opens the
 * file with only the AVI demuxer and the file protocol, picks the best video stream, opens its
 * decoder with one thread, and feeds it packets of that stream until one frame comes out, then
 * converts that frame with libswscale. A Cleanup object on the stack owns every FFmpeg object, so
 * each throw of Unreadable frees whatever was made so far. A QElapsedTimer, which the demuxer also
 * polls through its interrupt callback, bounds the whole run together with a count of loop passes.
 */
#include "VideoFramePictureFamily.h"

#include "PictureLimits.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstring>
#include <mutex>

namespace {

// A hostile file may lead the demuxer or decoder on a long walk; whatever
// is not done by then is given up.
constexpr qint64 kTimeLimitMs = 10000;
// Counts loop passes, not video packets: packets of other streams and passes spent draining each
// use one up as well.
constexpr int kMaxPackets = 2000;

// Turns a negative FFmpeg error code into the library's text for it, which appears in brackets in
// the Unreadable messages.
QString avReason(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromLocal8Bit(text);
}

// Owns the FFmpeg objects of one read and frees them in reverse order of creation; these free
// functions do nothing for a null object, so a throw at any step frees exactly what exists.
struct Cleanup
{
    AVFormatContext *format = nullptr;
    AVCodecContext *codec = nullptr;
    AVPacket *packet = nullptr;
    AVFrame *frame = nullptr;
    SwsContext *scaler = nullptr;
    ~Cleanup()
    {
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }
};

// FFmpeg polls this during its blocking work; returning nonzero makes the pending demuxer call
// stop with an error once kTimeLimitMs has passed.
int interruptWhenLate(void *opaque)
{
    return static_cast<const QElapsedTimer *>(opaque)->hasExpired(kTimeLimitMs) ? 1 : 0;
}

} // namespace

QString VideoFramePictureFamily::name() const
{
    return QStringLiteral("FFmpeg");
}

bool VideoFramePictureFamily::recognises(const QByteArray &head) const
{
    return head.size() >= 12 && head.startsWith("RIFF") && head.mid(8, 4) == "AVI ";
}

QStringList VideoFramePictureFamily::suffixes() const
{
    return {QStringLiteral("avi")};
}

QImage VideoFramePictureFamily::read(const QString &path, const QByteArray &, const QString &) const
{
    // FFmpeg's log level is process-wide, so it is set once, even when several threads read at the
    // same time.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });

    Cleanup av;
    QElapsedTimer clock;
    clock.start();
    av.format = avformat_alloc_context();
    if (!av.format)
        throw Unreadable{QCoreApplication::translate("VideoFramePictureFamily", "out of memory")};
    // Lets the demuxer poll clock while opening, probing and reading, so a slow file is cut off
    // inside those calls too, not only between loop passes.
    av.format->interrupt_callback = {interruptWhenLate, &clock};

    // The AVI demuxer and plain file access only: a name or a file's content
    // never leads FFmpeg to another protocol, device or file.
    const AVInputFormat *avi = av_find_input_format("avi");
    // Null when this FFmpeg build carries no AVI demuxer.
    if (!avi)
        throw Unreadable{QCoreApplication::translate("VideoFramePictureFamily", "the FFmpeg support for AVI videos is missing")};
    AVDictionary *options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    // The explicit file: prefix ties the path to the file protocol even when its text looks like
    // another URL; encodeName gives the bytes the file system expects.
    const QByteArray url = "file:" + QFile::encodeName(path);
    // On failure avformat_open_input frees the context and sets av.format to null, so Cleanup does
    // not free it a second time.
    int code = avformat_open_input(&av.format, url.constData(), avi, &options);
    // avformat_open_input takes out the options it used, so whatever is left is freed here,
    // whether or not the open succeeded.
    av_dict_free(&options);
    if (code < 0)
        throw Unreadable{QCoreApplication::translate("VideoFramePictureFamily", "it is damaged or is not an AVI video (%1)").arg(avReason(code))};
    // Probes the streams by reading some packets ahead, so parameters such as the frame size are
    // known before a decoder is chosen.
    if ((code = avformat_find_stream_info(av.format, nullptr)) < 0)
        throw Unreadable{QCoreApplication::translate("VideoFramePictureFamily", "it is damaged (%1)").arg(avReason(code))};

    const AVCodec *decoder = nullptr;
    // Also hands back the decoder for the chosen stream; AVERROR_DECODER_NOT_FOUND means a video
    // stream exists but this build cannot decode it.
    const int stream = av_find_best_stream(av.format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream < 0)
        throw Unreadable{stream == AVERROR_DECODER_NOT_FOUND ? QCoreApplication::translate("VideoFramePictureFamily", "FFmpeg has no decoder for its video")
                                                            : QCoreApplication::translate("VideoFramePictureFamily", "it holds no video")};
    const AVCodecParameters *parameters = av.format->streams[stream]->codecpar;
    // The size is checked twice: here as the stream header declares it, before any decoder is
    // opened, and below as the decoded frame actually has it.
    PictureLimits::checkSize(QSize(parameters->width, parameters->height));
    av.codec = avcodec_alloc_context3(decoder);
    if (!av.codec || avcodec_parameters_to_context(av.codec, parameters) < 0)
        throw Unreadable{QCoreApplication::translate("VideoFramePictureFamily", "out of memory")};
    // A single thread, so the decoder starts no worker threads just to produce one frame.
    av.codec->thread_count = 1;
    if ((code = avcodec_open2(av.codec, decoder, nullptr)) < 0)
        throw Unreadable{QCoreApplication::translate("VideoFramePictureFamily", "its video cannot be decoded (%1)").arg(avReason(code))};

    av.packet = av_packet_alloc();
    av.frame = av_frame_alloc();
    if (!av.packet || !av.frame)
        throw Unreadable{QCoreApplication::translate("VideoFramePictureFamily", "out of memory")};

    bool haveFrame = false;
    bool draining = false;
    // Each pass reads at most one packet and asks for at most one frame; the loop stops on the
    // first frame, after kMaxPackets passes, or when the time limit runs out.
    for (int packets = 0; !haveFrame && packets < kMaxPackets && !clock.hasExpired(kTimeLimitMs); ++packets) {
        if (!draining) {
            code = av_read_frame(av.format, av.packet);
            // At end of file or on a read error, a null packet puts the decoder into drain mode,
            // so frames it still holds can come out.
            if (code < 0) {
                draining = true;
                avcodec_send_packet(av.codec, nullptr);
            } else {
                // Packets of other streams, such as audio, are dropped with no request for a
                // frame.
                const bool ours = av.packet->stream_index == stream;
                if (ours)
                    avcodec_send_packet(av.codec, av.packet);
                av_packet_unref(av.packet);
                if (!ours)
                    continue;
            }
        }
        // EAGAIN means the decoder needs more input, so reading goes on. Before draining, any
        // other decoding error is passed over and the next packet is tried; while draining it ends
        // the search, and AVERROR_EOF always does.
        code = avcodec_receive_frame(av.codec, av.frame);
        if (code == 0)
            haveFrame = true;
        else if (code == AVERROR_EOF || (draining && code != AVERROR(EAGAIN)))
            break;
    }
    if (!haveFrame)
        throw Unreadable{QCoreApplication::translate("VideoFramePictureFamily", "no frame of its video could be decoded")};

    const QSize size(av.frame->width, av.frame->height);
    PictureLimits::checkSize(size);
    // RGB888 holds three bytes per pixel in R, G, B order, the same layout as AV_PIX_FMT_RGB24, so
    // the scaler writes straight into the image.
    QImage image(size, QImage::Format_RGB888);
    // Source and target sizes are equal, so this only converts the pixel format; point sampling
    // does no resampling.
    av.scaler = sws_getContext(size.width(), size.height(), AVPixelFormat(av.frame->format), size.width(),
                               size.height(), AV_PIX_FMT_RGB24, SWS_POINT, nullptr, nullptr, nullptr);
    if (!av.scaler)
        throw Unreadable{QCoreApplication::translate("VideoFramePictureFamily", "its frames are in a pixel layout that cannot be converted")};
    // Packed RGB has a single plane; bytesPerLine passes QImage's padded row length as the target
    // stride.
    uint8_t *const target[4] = {image.bits(), nullptr, nullptr, nullptr};
    const int targetLines[4] = {int(image.bytesPerLine()), 0, 0, 0};
    // sws_scale returns the height of the output it wrote; any other count means the conversion
    // stopped short.
    if (sws_scale(av.scaler, av.frame->data, av.frame->linesize, 0, size.height(), target, targetLines)
        != size.height())
        throw Unreadable{QCoreApplication::translate("VideoFramePictureFamily", "its first frame could not be converted")};
    return image;
}
